// What the C++ runtime would bring for the exceptions the program never throws. A container
// that cannot grow, or memory that runs out, ends the program at once, as a fatal failure
// does; so the executable carries no exception machinery of the runtime's (its throwing
// helpers, its allocation failure, its exception classes and unwinder).
#include <bits/functexcept.h>
#include <windows.h>

#include <cstdlib>
#include <new>

namespace {

// The exit code of a program that the runtime ends.
constexpr UINT kRuntimeFailure = 3;

}  // namespace

namespace std {

void __throw_bad_alloc() { ExitProcess(kRuntimeFailure); }
void __throw_bad_array_new_length() { ExitProcess(kRuntimeFailure); }
void __throw_length_error(const char*) { ExitProcess(kRuntimeFailure); }
void __throw_logic_error(const char*) { ExitProcess(kRuntimeFailure); }

}  // namespace std

void* operator new(std::size_t size) {
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  ExitProcess(kRuntimeFailure);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// Should the runtime ever end the program all the same, there is no console to name the
// exception on: it ends quietly, without the runtime's name demangler and printf.
namespace __gnu_cxx {
void __verbose_terminate_handler() { ExitProcess(kRuntimeFailure); }
}  // namespace __gnu_cxx
