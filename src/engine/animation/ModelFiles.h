#pragma once

#include "engine/animation/Model.h"

#include <map>

namespace cobalt
{
using ModelsByName = std::map<std::string, Model, std::less<>>;

/// Reads model files, given as texts by file name, in the format of docs/resources.md. What is malformed is left out,
/// with one logged error that names the file and the rig or model.
ModelsByName ParseModelFiles(const std::map<std::string, std::string>& files);
} // namespace cobalt
