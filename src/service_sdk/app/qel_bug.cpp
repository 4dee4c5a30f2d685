#include "service_sdk/app/qel_bug.h"

#include <system_error>

#include "engine/storage/files.h"
#include "service_sdk/client/qel_core_base.h"

namespace service_sdk {
namespace {

engine::FormPart FilePart(const std::string& path) {
  std::optional<std::string> bytes = engine::Files::Read(path);
  if (!bytes) throw std::system_error(ENOENT, std::generic_category(), path);
  return {"files", std::move(*bytes), FileNameOf(path)};
}

}  // namespace

void QelBug::Log(const std::string& name, const std::string& bugContent,
                 const std::vector<std::string>& filePaths, engine::Callback<> onSuccess,
                 engine::Callback<> onFail) {
  QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  std::vector<engine::FormPart> form{{"name", name}, {"bugContent", bugContent}};
  for (const std::string& path : filePaths) form.push_back(FilePart(path));
  client->StartRoutine(client->SendMultiPartFormData<std::string>(
      std::move(form), {DomainHelper::GameUrl("/api/bugs/log"), "POST"}, /*forceAuthen=*/true,
      {*client, [onSuccess](const std::string&) { onSuccess.CallUnguarded(); }},
      {*client, [onFail](std::int64_t, const std::string&) { onFail.CallUnguarded(); }}));
}

}  // namespace service_sdk
