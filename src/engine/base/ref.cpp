/*
 * Keeps the cell shared by weak references until the last Lifeline, the object's own or a
 * reference's, lets go.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace engine {

void Lifeline::Release() {
  if (--cell_->holders == 0) delete cell_;
}

Referable::Referable() { life_.cell_ = new Lifeline::Cell; }

void ThrowEmptyRef() { throw std::logic_error("followed a reference that is empty or destroyed"); }

}  // namespace engine
