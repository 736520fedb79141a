#pragma once

#include "engine/assets/DataNode.h"

namespace engine {

class AssetStore;

/// A template's file with every `extends` replaced by what it names, overrides applied. Each value still knows the
/// file and line it came from.
DataNode ExpandTemplate(const DataNode& document, AssetStore& assets);

/// True for a template that only exists to be extended, and so may leave required fields unset.
bool IsAbstractTemplate(const DataNode& document);

} // namespace engine
