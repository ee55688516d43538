/*
 * Runs an HTTPS server on a free port of one address and passes each GET, POST, PUT or DELETE to a
 * single handler, translating between the library's types and the sandbox's own. During the TLS
 * handshake the greeter picks the certificate by the server name that the client asks for. The
 * constructor binds the port before it starts the accepting thread, so the origin is known on
 * return. Each connection has a thread of its own and serves one request. The destructor stops the
 * server and joins that thread.
 */
#include "sandbox/service/server/https_server.h"

#include <httplib.h>

#include <future>

namespace vesk::sandbox {
namespace {

// A fixed pool would run dry while requests are held.
class ThreadPerConnection : public httplib::TaskQueue {
public:
  void enqueue(std::function<void()> job) override {
    // Drops the finished jobs first, so the list does not grow with every connection. Waiting for
    // zero seconds only asks whether a job is done.
    std::erase_if(m_running, [](const auto& running) {
      return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The async policy forces a thread at once; with the default policy the job could be put off
    // until someone waits for it.
    m_running.push_back(std::async(std::launch::async, std::move(job)));
  }
  // Destroying a future from std::async waits for its job, so this returns only when all requests
  // have ended.
  void shutdown() override { m_running.clear(); }

private:
  std::list<std::future<void>> m_running;
};

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

Request toRequest(const httplib::Request& received) {
  Request request{.method = text(received.method),
                  .path = text(received.target).section('?', 0, 0),
                  .body = QByteArray::fromStdString(received.body)};
  for (const auto& [name, value] : received.params) request.query.insert(text(name), text(value));
  for (const auto& [name, value] : received.headers) {
    // The library passes the two ends of the socket as headers.
    if (name.starts_with("REMOTE_") || name.starts_with("LOCAL_")) continue;
    // HTTP header names ignore case, so they are stored in lower case and have to be looked up
    // that way.
    request.headers.insert(text(name).toLower(), text(value));
  }
  for (const auto& [field, file] : received.files) {
    request.files.insert(
        text(field), {text(file.filename), text(file.content_type), QByteArray::fromStdString(file.content)});
  }
  return request;
}

void write(const Response& response, httplib::Response& out) {
  out.status = response.status;
  out.set_content(response.body.toStdString(), response.contentType.toStdString());
  for (const auto& [name, value] : response.headers.asKeyValueRange()) {
    out.set_header(name.toStdString(), value.toStdString());
  }
}

// OpenSSL calls this in each handshake, and a zero result ends the connection. A client that sends
// no server name gives a null pointer, which becomes a null QString for the greeter. The
// certificate is set before the key, so OpenSSL can check that the two match.
int chooseCertificate(SSL* connection, void* greeter) {
  const QString serverName = SSL_get_servername(connection, TLSEXT_NAMETYPE_host_name);
  const auto credentials = (*static_cast<HttpsServer::Greeter*>(greeter))(serverName);
  return credentials && SSL_use_certificate(connection, credentials->certificate.get()) &&
         SSL_use_PrivateKey(connection, credentials->key.get());
}

}  // namespace

// The greeter is declared before the server because the server's initialiser takes its address,
// which OpenSSL then keeps. A Listener must therefore stay where it was allocated.
struct HttpsServer::Listener {
  Greeter greeter;
  httplib::SSLServer server{[this](SSL_CTX& context) {
    SSL_CTX_set_cert_cb(&context, chooseCertificate, &greeter);
    return true;
  }};
  std::thread thread;
};

HttpsServer::HttpsServer(const QString& address, Greeter greeter, Handler handler)
    : m_listener(new Listener{std::move(greeter)}) {
  httplib::Server& server = m_listener->server;
  // Runs on the connection threads, so the handler may be called several times at once.
  const httplib::Server::Handler serve = [handler = std::move(handler)](const auto& request, auto& response) {
    write(handler(toRequest(request)), response);
  };
  // In this regular expression syntax, [^] matches any character, line breaks included, where a
  // dot would stop. Every path thus reaches the handler.
  const std::string anyPath = "[^]*";
  server.Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve).Delete(anyPath, serve);
  server.new_task_queue = [] { return new ThreadPerConnection; };
  // The default, SO_REUSEPORT, would let two sandboxes share a port.
  server.set_socket_options([](socket_t) {});
  // One request per connection lets its thread end after the answer.
  server.set_tcp_nodelay(true).set_keep_alive_max_count(1).set_keep_alive_timeout(30).set_read_timeout(30);

  const int port = server.bind_to_any_port(address.toStdString());
  if (port < 0) throw std::runtime_error("Cannot listen on " + address.toStdString());
  m_origin = QString("https://%1:%2").arg(address).arg(port);
  m_listener->thread = std::thread([&server] { server.listen_after_bind(); });
}

HttpsServer::~HttpsServer() {
  // stop() is lost on a server that has not begun to accept.
  while (!m_listener->server.is_running()) std::this_thread::yield();
  // Makes listen_after_bind return; without it the join below would wait forever.
  m_listener->server.stop();
  m_listener->thread.join();
}

}  // namespace vesk::sandbox
