#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "core/messages/message.h"
#include "engine/scene/singleton.h"

namespace game {

/// The message bus. A message is delivered inside the send, to the latest subscriber first; a
/// handler's exception reaches the sender.
class MessageManager : public Singleton<MessageManager> {
 public:
  using Types = std::initializer_list<KyrMessageType>;

  /// A handler, and the means to notice its end.
  struct Subscriber {
    template <class T>
      requires std::derived_from<T, IMessageHandle>
    Subscriber(T& component) : handle(&component), life(component.Life()) {}

    IMessageHandle* handle;
    Lifeline life;
  };

  MessageManager() { isPersistent = true; }

  /// Subscribing twice is the same as once.
  void AddSubcriber(KyrMessageType type, const Subscriber& subscriber);
  void AddSubcriber(Types types, const Subscriber& subscriber);
  void RemoveSubcriber(KyrMessageType type, const IMessageHandle& handle);
  void RemoveSubcriber(Types types, const IMessageHandle& handle);
  /// From every type.
  void RemoveSubcriber(const IMessageHandle& handle);

  void SendMessage(const Message& message);

 private:
  struct Channel {
    /// One who leaves keeps its place, without a handle, until no delivery is under way.
    std::vector<Subscriber> subscribers;
    int deliveries = 0;
  };

  std::map<KyrMessageType, Channel> subcribers_;
};

/// For `OnEnable`: `Subscribe(*this, {KyrMessageType::OnGameStart})`.
void Subscribe(const MessageManager::Subscriber& subscriber, MessageManager::Types types);
/// For `OnDisable`.
void Unsubscribe(const IMessageHandle& handle);

void Send(KyrMessageType type, CountdownTick data = {});
/// Has everything that shows the player's belongings refresh, as after a reward.
void SendRewardMessages();

}  // namespace game
