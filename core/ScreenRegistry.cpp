#include "core/ScreenRegistry.h"

#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Form5.h"

namespace core {

ScreenRegistry::ScreenRegistry(toolkit::Toolkit& toolkit, Module1& module1)
    : toolkit_(toolkit), module1_(module1) {}

ScreenRegistry::~ScreenRegistry() = default;

}  // namespace core
