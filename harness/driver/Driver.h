// Drives a running ponyara.exe from outside, as a person at the desktop would: starts it
// in a job object (so nothing outlives the driver), finds its screens and message boxes
// by process id, reads what they show and acts on them with real mouse and keyboard
// input. Everything that waits does so on a condition with a time bound.
#pragma once

#include "Basics.h"
#include "Capture.h"
#include "Icons.h"
#include "Input.h"
#include "Process.h"
#include "WindowQuery.h"
#include "WineFigures.h"
