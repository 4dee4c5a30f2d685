/*
 * Checks the order and the reach of message delivery with listeners that each append a letter to
 * one shared string, so that a whole delivery reads as a word. A listener can also carry an action
 * that runs within its next call, which is how the tests send, subscribe, unsubscribe or throw in
 * the middle of a delivery.
 */
#include "core/messages/message_manager.h"

#include "support/engine_test.h"

namespace game {
namespace {

constexpr KyrMessageType kType = KyrMessageType::OnRevive;

struct Listener final : Referable, IMessageHandle {
  Listener(std::string& allCalls, char ownLetter) : calls(allCalls), letter(ownLetter) {
    Subscribe(*this, {kType});
  }

  void Handle(const Message& /*message*/) override {
    calls += letter;
    // The action is taken out before it runs, so a nested send that comes back to this listener
    // does not start it again.
    std::exchange(once, [] {})();
  }

  std::string& calls;
  char letter;
  std::function<void()> once = [] {};
};

class MessageManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn<MessageManager>();
    for (const char letter : {'a', 'b', 'c', 'd'})
      listeners[letter] = std::make_unique<Listener>(calls, letter);
  }
  std::string Deliver() {
    Send(kType);
    // Emptied on reading, so each delivery is judged alone.
    return std::exchange(calls, "");
  }

  std::string calls;
  std::map<char, std::unique_ptr<Listener>> listeners;
};

TEST_F(MessageManagerTest, DeliversOnceToTheLatestFirstAndNestedMessagesWhole) {
  Subscribe(*listeners['a'], {kType});
  listeners['c']->once = [] { Send(kType); };
  // After d and c the nested message runs whole as dcba, then the outer one goes on with b and a.
  // The repeated subscription of a neither doubles it nor moves it to the front.
  EXPECT_EQ(Deliver(), "dcdcbaba");
}

TEST_F(MessageManagerTest, ChangesDuringADeliveryRepeatAndSkipNobody) {
  listeners['d']->once = [&] {
    Unsubscribe(*listeners['a']);
    listeners['e'] = std::make_unique<Listener>(calls, 'e');
    listeners.erase('b');
  };
  // Those removed, a and b, are skipped at once, while the new e has to wait for the next message.
  EXPECT_EQ(Deliver(), "dc");
  EXPECT_EQ(Deliver(), "edc");
}

TEST_F(MessageManagerTest, AHandlersFailureReachesTheSender) {
  listeners['c']->once = [] { throw std::runtime_error("boom"); };
  EXPECT_THROW(Send(kType), std::runtime_error);
  // The failed delivery left "dc" behind and never reached b and a. The next one is complete
  // again.
  EXPECT_EQ(Deliver(), "dcdcba");
}

}  // namespace
}  // namespace game
