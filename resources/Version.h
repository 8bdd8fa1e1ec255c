// Version of the program, as its version block carries it. script/release reads the
// product version from here for the name of the release zip and its readme, so this is
// the one place to change it.
#pragma once

#define PONYARA_VERSION_NUMBERS 1, 0, 0, 0  // fixed file and product version
#define PONYARA_FILE_VERSION "1.00"
#define PONYARA_PRODUCT_VERSION "1.00"
