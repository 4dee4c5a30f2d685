#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "service_sdk/analytics/event_queue.h"
#include "service_sdk/backend_settings.h"
#include "service_sdk/client/app_info.h"
#include "service_sdk/client/config_response.h"
#include "service_sdk/codecs/request_resolver.h"
#include "service_sdk/transport/qel_transport.h"

namespace service_sdk {

enum class RequestContentType { Json, MessagePack };

/// The backend client: the login and its session, the server's clock, the remote settings, the
/// queue of analytics events, and what the SDK does when the application pauses, changes scene or
/// quits.
class QelCoreBase : public QelTransport {
 public:
  /// None before a client has woken up.
  static QelCoreBase* GetInstance() { return instance.Get(); }

  std::string appId;
  /// Login attempts for each `Init`; 0 or less for no limit.
  int loginRetry = 20;
  Environment environment = Environment::Production;
  engine::Event<> OnLoginSuccess;

  /// Waits for a network. `onSuccess` gets the default settings when the request fails.
  virtual void GetConfig(engine::Callback<const ConfigResponse&> onSuccess,
                         const std::string& deviceId = "");
  void SetEnvironment(Environment next);

  /// Starts the login.
  virtual void Init();
  virtual void Init(const std::string& deviceId);
  void Init(LoginInfo info);
  /// Spends one of the attempts.
  void Login() override;
  void ProcessLoginInfo(const std::optional<LoginResponse>& reply);

  const std::string& UserId() const { return userId_; }
  bool IsNewUser() const { return isNewUser_; }
  /// Whole real seconds since the client woke up.
  int TimeCount() const;
  const std::string& GetAppId() const { return appId; }
  const LoginInfo& GetLoginInfo();
  static std::string GetSDKVersion() { return kSdkVersion; }
  /// The backend's clock, which advances in whole seconds. It counts from 0 until the first login.
  std::int64_t GetUTCTimeInTicks() const;

  RequestContentType GetRequestContentType() const { return requestContentType; }
  void SetRequestContentType(RequestContentType type) { requestContentType = type; }
  virtual const IQelRequestResolver& GetRequestResolver() const = 0;
  virtual const IQelResponseResolver& GetResponseResolver() const = 0;

  /// `getter` is asked now and then, while `owner` exists, until its id can be sent to the backend.
  void SetFunctionGetAdjustId(const engine::Referable& owner, std::function<std::string()> getter);
  std::string GetAdjustId() const;
  void SetAdjustInfo(AdjustInfo info) { appInfo.SetAdjustInfo(std::move(info)); }
  void SetMAXInfo(MAXInfo info) { appInfo.SetMAXInfo(std::move(info)); }
  void SetAdmobInfo(AdmobInfo info) { appInfo.SetAdmobInfo(std::move(info)); }
  void SetFacebookInfo(FacebookInfo info) { appInfo.SetFacebookInfo(std::move(info)); }
  void SetIronSourceInfo(IronSourceInfo info) { appInfo.SetIronSourceInfo(std::move(info)); }
  /// Only on a device that the backend has marked as a tester's.
  void SendAppInfo();

  bool IsAllowSendScore() const;
  void ResetTimeSendScore() { timeSendScore = 0; }
  int GetTotalTimePlay() const;
  /// Between these two, a pause counts as play time. Call them around a full-screen advert.
  void MarkPause();
  void MarkResume();

  void AddLogRequestToQueue(EventItem eventItem);
  /// Sends the full batches among the events that are queued now.
  void SendEventQueue();
  void SendEventBatchMainThread(EventBatch batch);
  /// Other threads must name the URL.
  Task SendEventBatchBackgroundThread(EventBatch batch,
                                      const std::string& url = DomainHelper::GetLogEventUrl());
  /// The events that wait for a batch.
  std::size_t QueuedEventCount() const;

  void OnPause();
  void OnResume();
  void SendOffScene();
  void SendActiveScene();
  void ActiveSceneChanged(const std::string& previous, const std::string& next);
  void HandleException(const std::string& condition, const std::string& stackTrace,
                       engine::LogLevel type);

 protected:
  explicit QelCoreBase(BackendSettings settings);

  virtual LoginInfo GetLoginInfo(const std::string& forAppId) const = 0;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine FetchConfig(RequestInfo request,
                              engine::Callback<const ConfigResponse&> onSuccess);
  engine::Routine PostLogin(ErrorCallback errorCallback);
  engine::Routine Relogin();
  void LoginLater();
  void OpenSession(const LoginResponse& reply);
  void StartNewSession();
  void ScheduleGetAdjustId();
  void InvokeGetAdjustId();

  RequestInfo BatchRequest(const EventBatch& batch, const std::string& url) const;
  EventQueue::Sender BackgroundSender();
  void FlushEventQueue();
  void StopThreads();

  static inline engine::Ref<QelCoreBase> instance;

  BackendSettings settings_;
  RequestContentType requestContentType = RequestContentType::Json;
  std::optional<LoginInfo> loginInfo;
  /// Login attempts left.
  int retryCount = 0;
  std::string userId_;
  bool isNewUser_ = false;
  bool isTest = false;
  bool enableLogError = false;

  double wakeTime_ = 0;
  /// The backend's clock at the moment when the application started.
  std::int64_t utcTimeFromStartUp = 0;
  float timeSendScore = 0;
  float timePlay = 0;
  std::optional<engine::DateTime> timeStartPause;

  AppInfo appInfo;
  engine::Callback<std::string&> GetAdjustIdFunc;
  int retryAdjustCount = 0;

  /// WebGL has no threads, and uses this queue in place of the other.
  std::deque<EventItem> requestQueueMainThread;
  EventQueue requestQueue;
};

}  // namespace service_sdk
