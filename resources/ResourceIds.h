// Identifiers of the program's resources, shared by the resource script and the toolkit.
#pragma once

#define PONYARA_ICON 1               // icon group of the program and its windows
#define PONYARA_ICON_IMAGE 30001     // the group's single 32 x 32, 256-colour image
#define PONYARA_INFO_BUBBLE 201      // bitmap of the greeting screen
#define PONYARA_QUESTION_BUBBLE 202  // bitmap of the small-talk and question screens
