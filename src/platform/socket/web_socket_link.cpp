/*
 * Carries text frames over a WebSocket, plain or with TLS, with one thread for each connection.
 * `Open` starts a thread on `Run`, where `Dial`, `Secure`, `Upgrade` and `Read` follow one another
 * as completion handlers. Calls from the main thread are posted to `io_`, and frames and endings
 * go back through `main_`, so the working state belongs to one thread and needs no lock. One timer
 * serves as the limit for the greeting, for silence and for the farewell.
 */
#include "platform/socket/web_socket_link.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace pellora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using std::chrono::milliseconds;
using TlsStream = asio::ssl::stream<tcp::socket>;

/// How long a server may take from being dialled to its greeting.
constexpr milliseconds kGreetingLimit{20'000};
// How long a closing connection may take to send what is still queued.
constexpr milliseconds kFarewellLimit{200};

/// Reading pauses while this many frames wait for the main thread, which bounds a frame's work.
constexpr int kMostUnheardFrames = 64;

/// A server that leaves this many frames untaken counts as lost.
constexpr std::size_t kMostUnsentFrames = 4096;

}  // namespace

/// One connection. Its public functions are for the main thread; the rest runs inside `Run`.
class WebSocketLink::Connection : public std::enable_shared_from_this<Connection> {
 public:
  // `main_` is bound to `listening_`, so `Open` must create that object before the connection.
  Connection(WebSocketLink& link, std::string target)
      : server_(link.server_),
        target_(std::move(target)),
        link_(link),
        main_(MainThread().PosterFor(*link.listening_)) {}
  virtual ~Connection() = default;

  /// The body of the connection's thread.
  void Run() {
    // `Dial` throws when TLS cannot be set up; `End` turns that into an ordinary `OnClosed`.
    try {
      WatchSilence();
      Dial();
      io_.run();
    } catch (const std::exception& error) {
      End(error.what());
    }
  }

  void Send(std::string frame) {
    // A bare `this` is enough: the handler lives in `io_`, a member of this object, and the thread
    // owns the object while `Run` lasts.
    asio::post(io_, [this, frame = std::move(frame)]() mutable { Queue(std::move(frame)); });
  }

  void KeepAlive(std::string ping, std::string pong, milliseconds silence) {
    asio::post(io_, [=, this] {
      ping_ = ping;
      pong_ = pong;
      silenceLimit_ = silence;
      WatchSilence();
    });
  }

  void Close() {
    asio::post(io_, [this] {
      closing_ = true;
      // With nothing queued the loop stops at once. Otherwise `Written` stops it after the last
      // frame, or the timer does after `kFarewellLimit`. This lets a frame sent just before
      // `Close` still go out.
      if (unsent_.empty()) return io_.stop();
      silenceLimit_ = kFarewellLimit;
      WatchSilence();
    });
  }

 protected:
  virtual void Dial() = 0;
  virtual void Read() = 0;
  virtual void Write(const std::string& frame) = 0;

  /// A completion handler that goes on with `next`, or ends the connection on an error.
  auto Then(Action next) {
    // The trailing parameters swallow results such as byte counts, so one helper fits connecting,
    // handshakes, reads and writes.
    return [this, next = std::move(next)](error_code error, auto&&...) {
      if (error) return End(error.message());
      next();
    };
  }

  void Received(std::string frame, bool isText) {
    // Returning before `WatchSilence` keeps a talkative server from prolonging the farewell.
    if (closing_) return;
    WatchSilence();
    if (!isText) {
      log::Warning("Dropped a frame from the game server: it is not text");
    } else if (frame == ping_) {
      Queue(pong_);
    } else {
      ++unheard_;
      // The connection may be gone when this runs, hence the weak pointer. `Heard` comes before
      // the event, whose handlers may close the link.
      main_.Post([link = &link_, weak = weak_from_this(), frame = std::move(frame)] {
        if (const auto self = weak.lock()) self->Heard();
        link->OnFrame.Raise(frame);
      });
    }
    // At 64 unheard frames no new read starts. `Heard` resumes reading only on the step from 64 to
    // 63, so two reads never overlap.
    if (unheard_ < kMostUnheardFrames) Read();
  }

  void Written() {
    // The frame is removed only now because the write was using its memory.
    unsent_.pop_front();
    if (!unsent_.empty()) return Write(unsent_.front());
    if (closing_) io_.stop();
  }

  void End(const std::string& reason) {
    // Captures the link and the reason but not `this`, since the connection may be destroyed
    // before the main thread gets here.
    main_.Post([link = &link_, reason] { link->OnClosed.Raise(reason); });
    io_.stop();
  }

  const ServerAddress server_;
  const std::string target_;
  asio::io_context io_;
  bool open_ = false;

 private:
  void Heard() {
    asio::post(io_, [this] {
      if (unheard_-- == kMostUnheardFrames) Read();
    });
  }

  void Queue(std::string frame) {
    // Frames sent before the WebSocket handshake is done are dropped, not kept for later.
    if (!open_) return;
    if (unsent_.size() >= kMostUnsentFrames) return End("the server is not listening");
    unsent_.push_back(std::move(frame));
    // The frame being written stays at the front, so a size of 1 means that no write is running.
    // Otherwise `Written` gets to this frame in turn. Appending to a deque leaves the front where
    // it is in memory, which the running write relies on.
    if (unsent_.size() == 1) Write(unsent_.front());
  }

  void WatchSilence() {
    // Setting a new expiry cancels the pending wait, whose handler then receives an error and does
    // nothing.
    silence_.expires_after(silenceLimit_);
    silence_.async_wait([this](error_code cancelled) {
      if (!cancelled) End("the server fell silent");
    });
  }

  WebSocketLink& link_;  ///< Followed only in what `main_` runs.
  MainThreadQueue::Poster main_;
  asio::steady_timer silence_{io_};
  milliseconds silenceLimit_ = kGreetingLimit;
  // Empty until `KeepAlive`, and so equal to no frame, not even an empty one.
  std::optional<std::string> ping_;
  std::string pong_;
  std::deque<std::string> unsent_;
  int unheard_ = 0;
  bool closing_ = false;
};

// The steps that depend on the stream type. `if constexpr` is needed because the TLS calls would
// not compile for a plain socket.
template <class Stream>
class WebSocketLink::ConnectionOver final : public Connection {
 public:
  using Connection::Connection;

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, TlsStream>;

  void Dial() override {
    if constexpr (kSecure) {
      socket_.emplace(io_, MakeTls());
      ExpectHost(socket_->next_layer().native_handle());
    } else {
      socket_.emplace(io_);
    }
    // A longer message fails the read and so ends the connection.
    socket_->read_message_max(kLargestFrame);
    resolver_.async_resolve(server_.host, std::to_string(server_.port),
                            [this](error_code error, const tcp::resolver::results_type& found) {
                              if (error) return End(error.message());
                              asio::async_connect(beast::get_lowest_layer(*socket_), found,
                                                  Then([this] { Secure(); }));
                            });
  }

  asio::ssl::context& MakeTls() {
    tls_.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    tls_->set_default_verify_paths();
    // Without `verify_peer` a client's handshake would go on despite a bad certificate, and the
    // check set up in `ExpectHost` would have no effect.
    tls_->set_verify_mode(asio::ssl::verify_peer);
    return *tls_;
  }

  /// Makes the handshake fail unless the certificate is for the host that was asked for.
  void ExpectHost(SSL* ssl) const {
    const char* const host = server_.host.c_str();
    // This call succeeds only for a numeric address, which is then matched with the certificate's
    // IP entries. A name is matched as a host and also sent to the server, which may need it to
    // choose a certificate.
    const bool isNumeric = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host) == 1;
    if (!isNumeric && !(SSL_set1_host(ssl, host) && SSL_set_tlsext_host_name(ssl, host))) {
      throw std::runtime_error("the host name cannot be checked");
    }
  }

  void Secure() {
    // Small frames leave at once instead of waiting to be gathered into larger packets.
    beast::get_lowest_layer(*socket_).set_option(tcp::no_delay(true));
    if constexpr (kSecure) {
      socket_->next_layer().async_handshake(TlsStream::client, Then([this] { Upgrade(); }));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    socket_->async_handshake(server_.Authority(), target_, Then([this] {
                               open_ = true;
                               Read();
                             }));
  }

  void Read() override {
    // A read appends to the buffer, so without this the previous frame would be delivered again in
    // front of the new one.
    incoming_.clear();
    socket_->async_read(incoming_, Then([this] {
                          Received(beast::buffers_to_string(incoming_.data()), socket_->got_text());
                        }));
  }

  void Write(const std::string& frame) override {
    socket_->async_write(asio::buffer(frame), Then([this] { Written(); }));
  }

  tcp::resolver resolver_{io_};
  std::optional<asio::ssl::context> tls_;
  // Optional because the TLS stream needs its context first. The `false` leaves out message
  // compression.
  std::optional<beast::websocket::stream<Stream, false>> socket_;
  beast::flat_buffer incoming_;
};

WebSocketLink::~WebSocketLink() {
  Close();
  // Not a join: nothing can interrupt a thread that is looking up a host name.
  const auto deadline = std::chrono::steady_clock::now() + 2 * kFarewellLimit;
  // All threads share one deadline, so the wait is at most 400 ms however many there are.
  for (const auto& end : threadEnds_) end.wait_until(deadline);
}

void WebSocketLink::Open(const std::string& target) {
  Close();
  listening_ = std::make_unique<Tracked>();
  std::shared_ptr<Connection> connection;
  if (server_.secure) {
    connection = std::make_shared<ConnectionOver<TlsStream>>(*this, target);
  } else {
    connection = std::make_shared<ConnectionOver<tcp::socket>>(*this, target);
  }
  // Only a weak reference is kept here; the thread is the owner, so later calls find nothing once
  // it has finished.
  connection_ = connection;

  // Forgets the threads that have ended, so that reconnecting does not make the list grow without
  // end.
  std::erase_if(threadEnds_, [](const auto& end) {
    return end.wait_for(milliseconds(0)) == std::future_status::ready;
  });
  std::promise<void> ended;
  threadEnds_.push_back(ended.get_future());
  std::thread([connection = std::move(connection), ended = std::move(ended)]() mutable {
    connection->Run();
    // The connection is destroyed before the end is announced, and the future becomes ready only
    // at the thread's exit, so a destructor that sees it ready knows that both are done.
    connection.reset();
    ended.set_value_at_thread_exit();
  }).detach();
}

void WebSocketLink::Send(std::string frame) {
  if (const auto connection = connection_.lock()) connection->Send(std::move(frame));
}

void WebSocketLink::KeepAlive(std::string ping, std::string pong, int silenceMs) {
  if (const auto connection = connection_.lock()) {
    connection->KeepAlive(std::move(ping), std::move(pong), milliseconds(silenceMs));
  }
}

// Does not wait: the thread may still be sending its last frames while a new connection opens.
void WebSocketLink::Close() {
  if (const auto connection = connection_.lock()) connection->Close();
  connection_.reset();
  listening_.reset();
}

}  // namespace pellora
