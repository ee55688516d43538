// Runs microsocks, which is a Linux program even when the caller runs under Wine.
#pragma once

#include <QStringList>
#include <functional>

namespace vesk::sandbox {

// Gives the function that ends it. A node whose caller has crashed ends by itself.
std::function<void()> startNodeProcess(const QStringList& arguments);

}  // namespace vesk::sandbox
