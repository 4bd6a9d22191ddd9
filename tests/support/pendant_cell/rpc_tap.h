// Stands between the pendant and the controller on the wire: it notes the calls that pass, and can refuse some or
// answer them itself. It serves one connection at a time on a thread of its own; a mutex guards its notes and orders.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "pendant/rpc/socket_tcp.h"

class RpcTap {
 public:
  /// The pendant's way to the controller through the tap.
  static constexpr char kHost[] = "127.0.0.2";

  RpcTap();
  ~RpcTap();

  /// From now on the function gets the controller's error response.
  template <typename Function>
  void refuse(const Function& function) {
    order(function.id, std::nullopt);
  }

  /// From now on the function gets the controller's error response for a request of which `chosen` holds.
  template <typename Function, typename Chosen>
  void refuseIf(const Function& function, Chosen chosen) {
    order(function.id, std::nullopt, matching<Function>(std::move(chosen)));
  }

  /// From now on a call of the function, or only one for a request of which `chosen` holds, breaks the link: the
  /// controller does not hear of it and the pendant gets no answer. The pendant may connect again.
  template <typename Function, typename Chosen>
  void breakLinkIf(const Function& function, Chosen chosen) {
    order(function.id, std::nullopt, matching<Function>(std::move(chosen)), true);
  }
  template <typename Function>
  void breakLink(const Function& function) {
    breakLinkIf(function, [](const typename Function::Request&) { return true; });
  }

  /// From now on the function gets this reply, and the controller does not hear of it.
  template <typename Function>
  void answer(const Function& function, const typename Function::Reply& reply) {
    const auto bytes = std::as_bytes(std::span(&reply, 1));
    order(function.id, Bytes(bytes.begin(), bytes.end()));
  }

  /// Lets every function through again.
  void relayAll();

  /// The requests for the function since they were last taken, oldest first.
  template <typename Function>
  std::vector<typename Function::Request> take(const Function& function) {
    std::vector<typename Function::Request> requests;
    for (const Bytes& bytes : takeBytes(function.id)) {
      auto& request = requests.emplace_back();
      if (!bytes.empty())
        std::memcpy(static_cast<void*>(&request), bytes.data(), std::min(bytes.size(), sizeof request));
    }
    return requests;
  }

 private:
  using Bytes = std::vector<std::byte>;
  /// None is the error response.
  using Response = std::optional<Bytes>;

  using Chooser = std::function<bool(std::span<const std::byte>)>;
  struct Order {
    Response response;
    Chooser chosen;  ///< Empty for every request.
    bool breaksLink = false;
  };

  template <typename Function, typename Chosen>
  static Chooser matching(Chosen chosen) {
    return [chosen = std::move(chosen)](std::span<const std::byte> bytes) {
      typename Function::Request request{};
      std::memcpy(static_cast<void*>(&request), bytes.data(), std::min(bytes.size(), sizeof request));
      return chosen(request);
    };
  }

  void order(int function, Response response, Chooser chosen = {}, bool breaksLink = false);
  std::vector<Bytes> takeBytes(int function);
  /// What was ordered for this request, if anything.
  std::optional<Order> note(int function, std::span<const std::byte> request);
  void serve(SocketTcp& pendant);
  bool transfer(SocketTcp& pendant, std::span<std::byte> bytes, bool sending);

  std::mutex mutex_;
  std::map<int, Order> orders_;
  std::map<int, std::vector<Bytes>> requests_;
  SocketTcp listener_;
  std::atomic<bool> ending_ = false;
  std::thread thread_;
};
