/*
 * An object and its watches share a counted life record, which is deleted by whichever lets go
 * last.
 */
#include "engine/base/ref.h"

namespace lanefall::inline engine {

Object::~Object() {
  if (!life_) return;
  life_->alive = false;
  life_->freed = true;
  Watch::Release(life_);
}

void Object::Retire() {
  retired_ = true;
  if (life_) life_->alive = false;
}

Watch::Watch(const Object* object) {
  if (!object) return;
  // The record starts with one holder, the object itself. A watch on a retired object starts out
  // dead.
  if (!object->life_) object->life_ = new Object::Life{.alive = object->IsAlive()};
  life_ = object->life_;
  ++life_->holders;
}

void Watch::Release(Object::Life* life) {
  if (--life->holders == 0) delete life;
}

}  // namespace lanefall::inline engine
