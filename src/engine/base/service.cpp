/*
 * Runs registered clean-up functions, last in, first out; each is removed before it runs, so it
 * may register another.
 */
#include "engine/base/service.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()> destructors;

}  // namespace

void OnServicesEnd(void (*destroy)()) { destructors.push_back(destroy); }

void EndServices() {
  while (!destructors.empty()) {
    const auto destroy = destructors.back();
    destructors.pop_back();
    destroy();
  }
}

}  // namespace engine::detail
