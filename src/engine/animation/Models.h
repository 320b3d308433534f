#pragma once

#include "engine/animation/ModelFiles.h"

/// The models of `resources/models`, read once in a process. `Templates::Instantiate` makes one by its name.
namespace cobalt::Models
{
const ModelsByName& All();

/// The model of that name, or null.
const Model* Find(std::string_view name);
} // namespace cobalt::Models
