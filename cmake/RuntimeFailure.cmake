# ponyara_runtime_failure(TARGET): the MinGW-w64 program TARGET takes none of the C++
# runtime's throwing helpers, which would bring its exception machinery, from the runtime:
# the link defines each of their names (the functions of libstdc++'s functexcept.o, and the
# terminate handler of its vterminate.o, which would bring the demangler) as the program's
# ponyara_runtime_failure (app/win32/Runtime.cpp), which ends the program at once. So the
# program defines nothing in the runtime's namespaces, and every build links, a Debug one
# (whose std::string keeps its calls to std::__throw_out_of_range_fmt) as a Release one.
set(PONYARA_RUNTIME_THROWS
  _ZSt16__throw_bad_castv
  _ZSt17__throw_bad_allocv
  _ZSt18__throw_bad_typeidv
  _ZSt19__throw_logic_errorPKc
  _ZSt19__throw_range_errorPKc
  _ZSt20__throw_domain_errorPKc
  _ZSt20__throw_length_errorPKc
  _ZSt20__throw_out_of_rangePKc
  _ZSt21__throw_bad_exceptionv
  _ZSt21__throw_runtime_errorPKc
  _ZSt22__throw_overflow_errorPKc
  _ZSt23__throw_underflow_errorPKc
  _ZSt24__throw_invalid_argumentPKc
  _ZSt24__throw_out_of_range_fmtPKcz
  _ZSt28__throw_bad_array_new_lengthv
  _ZN9__gnu_cxx27__verbose_terminate_handlerEv)

function(ponyara_runtime_failure target)
  # 32-bit Windows names every C and C++ symbol with a leading underscore.
  set(lead "")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(lead "_")
  endif()
  set(failure "${lead}ponyara_runtime_failure")
  # Kept by the section garbage collection, which sees no call to it.
  target_link_options(${target} PRIVATE "-Wl,--undefined=${failure}")
  foreach(name IN LISTS PONYARA_RUNTIME_THROWS)
    target_link_options(${target} PRIVATE "-Wl,--defsym=${lead}${name}=${failure}")
  endforeach()
endfunction()
