#include "service_sdk/timers/timers.h"

#include "engine/storage/preferences.h"

namespace service_sdk {

void QelSessionTime::Restart() {
  GetInstance().RemoveKey(key);
  Start();
}

bool QelSessionTime::IsFirstSessionTime() {
  if (engine::Preferences::HasKey(kFirstSessionPreference)) return false;
  engine::Preferences::SetInt(kFirstSessionPreference, 0);
  return true;
}

}  // namespace service_sdk
