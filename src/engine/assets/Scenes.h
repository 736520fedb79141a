#pragma once

#include <string>

#include "engine/async/Task.h"

// A scene is the template "Scenes/<name>". Its root becomes an object of that name.

namespace engine {

enum class LoadSceneMode {
    /// First destroys every object that is not kept across scenes.
    Single,
    Additive,
};

/// A missing or faulty scene throws, and leaves the open scenes as they are.
void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

/// The same in the next frame, with the file parsed on a worker thread meanwhile.
Task<> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

} // namespace engine
