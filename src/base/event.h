#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

namespace detail {
struct Subscriber {
    bool connected = true;
};
}  // namespace detail

/// Keeps one subscriber on an event until it is reset, replaced or destroyed. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _subscriber = std::move(other._subscriber);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto subscriber = std::exchange(_subscriber, {}).lock()) subscriber->connected = false;
    }

    /// Lets go of the token and leaves the subscriber on the event for as long as the event lives.
    void Detach() { _subscriber.reset(); }

    explicit operator bool() const {
        const auto subscriber = _subscriber.lock();
        return subscriber && subscriber->connected;
    }

private:
    std::weak_ptr<detail::Subscriber> _subscriber;
};

/// Calls its subscribers in the order they subscribed. One added during a call waits for the next; one removed during
/// a call is skipped. A subscriber may destroy the event. An exception from a subscriber reaches the raiser.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> handler) {
        std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->connected; });
        _subscribers.push_back(std::make_shared<Subscriber>(std::move(handler)));
        return Subscription(_subscribers.back());
    }

    void Raise(Args... args) const {
        const auto snapshot = _subscribers;
        for (const auto& subscriber : snapshot) {
            if (subscriber->connected) subscriber->handler(args...);
        }
    }

    int SubscriberCount() const {
        int count = 0;
        for (const auto& subscriber : _subscribers) count += subscriber->connected;
        return count;
    }

    void Clear() {
        for (const auto& subscriber : std::exchange(_subscribers, {})) subscriber->connected = false;
    }

private:
    struct Subscriber : detail::Subscriber {
        explicit Subscriber(std::function<void(Args...)> call) : handler(std::move(call)) {}
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

}  // namespace base
