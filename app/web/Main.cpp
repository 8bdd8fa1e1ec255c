/*
 * Runs the show on a web toolkit that main owns.
 */
#include "app/Show.h"
#include "toolkit/web/WebToolkit.h"

int main() {
  toolkit::web::WebToolkit toolkit;
  return app::RunShow(toolkit);
}
