/*
 * Turns a node's stored local placement into world terms and back by recursing up the parents on
 * each call; nothing is cached, so a moved ancestor counts at once.
 */
#include "engine/scene/transform.h"

namespace zorbel {

Vec3 Transform::position() const {
    if (!parent_) return localPosition;
    return {parent_->toWorld()(localPosition), parent_->position().z + localPosition.z};
}

// The plane part goes through the parent's inverse map, z by plain difference: under a parent at z
// 2, world z 5 is stored as 3.
void Transform::setPosition(Vec3 position) {
    localPosition = parent_ ? Vec3{parent_->toLocal(position), position.z - parent_->position().z} : position;
    drawOffset = {};
}

void Transform::setPosition(Vec2 position) {
    setPosition(Vec3{position, this->position().z});
}

float Transform::rotation() const {
    return localRotation + (parent_ ? parent_->rotation() : 0);
}

void Transform::setRotation(float degrees) {
    localRotation = degrees - (parent_ ? parent_->rotation() : 0);
}

Vec3 Transform::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale : localScale;
}

Affine Transform::toWorld() const {
    const Affine local = Affine::from(localPosition, localRotation, localScale);
    return parent_ ? parent_->toWorld() * local : local;
}

Affine Transform::toDrawnWorld() const {
    Affine result = toWorld();
    // Offsets are added after the map, in world units, so no ancestor's rotation or scale bends
    // them.
    for (const Transform* link = this; link; link = link->parent_) result.origin += link->drawOffset;
    return result;
}

}  // namespace zorbel
