// What the C++ runtime would bring for the exceptions the program never throws. A container
// that cannot grow, or memory that runs out, ends the program at once, as a fatal failure
// does; so the executable carries no exception machinery of the runtime's (its throwing
// helpers, its allocation failure, its exception classes and unwinder).
//
// The runtime's throwing helpers (std::__throw_length_error and the others of its
// functexcept.o) and its terminate handler, which prints the exception's name with the
// runtime's demangler, are not taken from the runtime: the link defines each of their
// names as ponyara_runtime_failure below (cmake/RuntimeFailure.cmake), so that none of the
// runtime's objects that hold them is linked and nothing here is defined in its namespaces.
#include <windows.h>

#include <cstdlib>
#include <new>

namespace {

// The exit code of a program that the runtime ends.
constexpr UINT kRuntimeFailure = 3;

}  // namespace

// Every one of the helpers' calls ends here, whatever arguments it passes: the caller
// cleans the stack on both targets, and nothing returns.
extern "C" [[noreturn]] void ponyara_runtime_failure() { ExitProcess(kRuntimeFailure); }

// The program's own allocation functions, which replace the runtime's as the language
// allows: memory that runs out ends the program.
void* operator new(std::size_t size) {
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  ExitProcess(kRuntimeFailure);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
