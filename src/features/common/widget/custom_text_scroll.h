// One line of text that moves to its end and back when it is too long for its place.
#pragma once

#include "ui/view/view.h"

namespace vesk {

View customTextScroll(const Text& content, const TextStyle& style = {});

// How far a text that is `overflow` pixels too wide has moved, `seconds` into a run.
double textScrollOffset(int overflow, double seconds);

}  // namespace vesk
