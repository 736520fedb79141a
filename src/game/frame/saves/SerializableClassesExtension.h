/*
 * Plain structs that mirror the engine's vectors and quaternion, with free functions to convert
 * each way. Every struct carries the type name it is saved under and a list that ties each saved
 * member name to a field. ToSerializable is chosen by its argument's type, while each way back has
 * a name of its own.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/frame/saves/SaveCodec.h"

// Vectors and rotations in a form that a saveable can persist.

namespace game {

struct SerializableVector2 {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Saves.SerializableVector2";
    static constexpr auto SavedMembers() {
        // The quoted names are what the file holds, so a field can be renamed in code, but
        // changing a quoted name loses touch with existing saves.
        return std::tuple(SavedMember{"x", &SerializableVector2::x}, SavedMember{"y", &SerializableVector2::y});
    }

    float x = 0.0f;
    float y = 0.0f;
};

struct SerializableVector2Int {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Saves.SerializableVector2Int";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"x", &SerializableVector2Int::x}, SavedMember{"y", &SerializableVector2Int::y});
    }

    SerializableVector2Int() = default;
    // Having constructors means this struct cannot be filled from a braced list of fields as its
    // siblings are, so ToSerializable calls this one.
    explicit SerializableVector2Int(engine::Vec2Int vector) : x(vector.x), y(vector.y) {}

    int x = 0;
    int y = 0;
};

struct SerializableVector3 {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Saves.SerializableVector3";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"x", &SerializableVector3::x}, SavedMember{"y", &SerializableVector3::y},
                          SavedMember{"z", &SerializableVector3::z});
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct SerializableQuaternion {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Saves.SerializableQuaternion";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"x", &SerializableQuaternion::x}, SavedMember{"y", &SerializableQuaternion::y},
                          SavedMember{"z", &SerializableQuaternion::z}, SavedMember{"w", &SerializableQuaternion::w});
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default one is all zeros, which is not the identity rotation: that has a w of 1.
    float w = 0.0f;
};

inline SerializableVector2 ToSerializable(engine::Vec2 v) {
    return {v.x, v.y};
}
inline SerializableVector2Int ToSerializable(engine::Vec2Int v) {
    return SerializableVector2Int(v);
}
inline SerializableVector3 ToSerializable(engine::Vec3 v) {
    return {v.x, v.y, v.z};
}
inline SerializableQuaternion ToSerializable(engine::Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline engine::Vec2 ToVector2(SerializableVector2 v) {
    return {v.x, v.y};
}
inline engine::Vec2Int ToVector2Int(SerializableVector2Int v) {
    return {v.x, v.y};
}
inline engine::Vec3 ToVector3(SerializableVector3 v) {
    return {v.x, v.y, v.z};
}
inline engine::Quat ToQuaternion(SerializableQuaternion q) {
    // The engine's quaternion is built with w first, while the saved one keeps it last. The
    // identity, saved as 0, 0, 0, 1, is therefore passed on as 1, 0, 0, 0.
    return {q.w, q.x, q.y, q.z};
}

} // namespace game
