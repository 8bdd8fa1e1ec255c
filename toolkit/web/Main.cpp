/*
 * Runs the program on the web toolkit, which outlives it.
 */
#include "core/Program.h"
#include "toolkit/web/WebToolkit.h"

int main() {
  toolkit::web::WebToolkit toolkit;
  return core::RunProgram(toolkit);
}
