/*
 * Keeps a list of subscribers for each message type and calls them synchronously when a message is
 * sent. Handlers may subscribe, unsubscribe or send again while a delivery runs, so the lists are
 * changed in ways that keep the running loop's indices valid. Each channel's delivery count
 * decides when vacated places may be erased. The free functions at the end are the shorthand that
 * the rest of the game uses.
 */
#include "core/messages/message_manager.h"

namespace game {
namespace {

bool IsPresent(const MessageManager::Subscriber& subscriber) {
  return subscriber.handle && subscriber.life.IsAlive();
}

/// Counts a delivery for as long as it is under way, however it ends.
struct Delivery {
  explicit Delivery(int& deliveries) : count(++deliveries) {}
  ~Delivery() { --count; }

  int& count;
};

}  // namespace

void MessageManager::AddSubcriber(KyrMessageType type, const Subscriber& subscriber) {
  std::vector<Subscriber>& subscribers = subcribers_[type].subscribers;
  // A place whose owner has left or died does not count as listed, even if a new handler has the
  // same address.
  const bool isListed =
      std::any_of(subscribers.begin(), subscribers.end(), [&](const Subscriber& other) {
        return other.handle == subscriber.handle && IsPresent(other);
      });
  if (!isListed) subscribers.push_back(subscriber);
}

void MessageManager::AddSubcriber(Types types, const Subscriber& subscriber) {
  for (const KyrMessageType type : types) AddSubcriber(type, subscriber);
}

void MessageManager::RemoveSubcriber(KyrMessageType type, const IMessageHandle& handle) {
  Channel& channel = subcribers_[type];
  for (Subscriber& subscriber : channel.subscribers) {
    if (subscriber.handle == &handle) subscriber.handle = nullptr;
  }
  // Erasing during a delivery would shift the indices that SendMessage is walking, so a cleared
  // place then waits for a later removal from this type. The sweep also drops subscribers that
  // died without unsubscribing.
  if (channel.deliveries == 0) std::erase_if(channel.subscribers, std::not_fn(IsPresent));
}

void MessageManager::RemoveSubcriber(Types types, const IMessageHandle& handle) {
  for (const KyrMessageType type : types) RemoveSubcriber(type, handle);
}

void MessageManager::RemoveSubcriber(const IMessageHandle& handle) {
  // The inner call finds an existing key and adds none, so the map does not change under this
  // loop.
  for (const auto& [type, channel] : subcribers_) RemoveSubcriber(type, handle);
}

void MessageManager::SendMessage(const Message& message) {
  Channel& channel = subcribers_[message.type];
  const Delivery delivery(channel.deliveries);
  // Indices survive a reallocation when a handler subscribes someone. With three subscribers the
  // order is 2, 1, 0; one added meanwhile gets index 3 and first hears the next message.
  for (std::size_t i = channel.subscribers.size(); i-- > 0;) {
    if (IsPresent(channel.subscribers[i])) channel.subscribers[i].handle->Handle(message);
  }
}

void Subscribe(const MessageManager::Subscriber& subscriber, MessageManager::Types types) {
  MessageManager::Instance().AddSubcriber(types, subscriber);
}

// When the application ends, the bus may be gone before those who use it.
void Unsubscribe(const IMessageHandle& handle) {
  if (MessageManager* bus = MessageManager::FindInstance()) bus->RemoveSubcriber(handle);
}

void Send(KyrMessageType type, CountdownTick data) {
  // Without a bus the message is dropped silently.
  if (MessageManager* bus = MessageManager::FindInstance()) bus->SendMessage({type, data});
}

void SendRewardMessages() {
  Send(KyrMessageType::OnUpdatePlayerInfo);
  Send(KyrMessageType::OnCurrencyChange);
  Send(KyrMessageType::OnBagStorageChange);
  Send(KyrMessageType::OnUpdateInventory);
}

}  // namespace game
