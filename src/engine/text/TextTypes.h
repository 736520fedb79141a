/*
 * Declares the call that registers the text types with a `TypeRegistry`.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);

} // namespace engine
