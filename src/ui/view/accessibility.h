// Tells screen readers what an element is, what it says, and how to press it.
#pragma once

namespace vesk {

void installAccessibility();

}  // namespace vesk
