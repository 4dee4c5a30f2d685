/*
 * A loopback HTTP or HTTPS server for tests, plus a bare socket server for replies that HTTP
 * libraries would not produce. For each request a handler turns it into a Received, Respond stores
 * it and picks an answer, and Write sends that answer or breaks it off. Handlers run beside the
 * test's thread, so requests and scripts are shared under one mutex. Both survive Stop and Start.
 */
#include "service_sdk/scripted_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace service_sdk {
namespace {

/// Longer than any time-out that a test sets.
constexpr std::chrono::seconds kSilence{4};

Received Record(const httplib::Request& request) {
  Received received{request.method, request.target, request.get_header_value("Authorization"),
                    request.get_header_value("Content-Type"), request.body};
  for (const auto& [name, part] : request.files) {
    received.parts.push_back(name + ";" + part.filename + ";" + part.content);
  }
  return received;
}

void Write(const Answer& answer, httplib::Response& response) {
  response.status = answer.status;
  if (!answer.location.empty()) response.set_header("Location", answer.location);
  if (answer.fault == Answer::Fault::None) return response.set_content(answer.body, "text/plain");
  // The body is captured by value because the provider runs after Write has returned. The
  // announced length is one byte more than is sent: for the body 1 the client is promised two
  // bytes, gets one and then loses the connection. A Silence answer ends this way too, after its
  // wait.
  const auto breakOff = [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size());
    return false;
  };
  response.set_content_provider(answer.body.size() + 1, "text/plain", breakOff);
}

}  // namespace

void MakeCertificate(const std::string& path, const std::string& address) {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* certificate = X509_new();
  X509_set_version(certificate, X509_VERSION_3);
  // Valid from a minute ago, so that a small difference between clocks does not make it look not
  // yet valid, and for one hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate requires. The name belongs
  // to the certificate and is not freed here.
  X509_set_issuer_name(certificate, name);
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
  X509_add_ext(certificate, names, -1);
  X509_set_pubkey(certificate, key);
  // The signature covers the fields above, so signing comes after the last change.
  X509_sign(certificate, key, EVP_sha256());

  using File = std::unique_ptr<BIO, decltype(&BIO_free)>;
  // The temporary File closes at the end of the statement, which writes the data out. Start
  // expects the key under the same path with .key added.
  PEM_write_bio_X509(File(BIO_new_file(path.c_str(), "w"), BIO_free).get(), certificate);
  PEM_write_bio_PrivateKey(File(BIO_new_file((path + ".key").c_str(), "w"), BIO_free).get(), key,
                           nullptr, nullptr, 0, nullptr, nullptr);
  X509_EXTENSION_free(names);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

ScriptedServer::ScriptedServer(std::string certificate) : certificate_(std::move(certificate)) {
  Start();
}

std::string ScriptedServer::Origin() const {
  return (certificate_.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") +
         std::to_string(port_);
}

void ScriptedServer::Start() {
  std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
  if (!certificate_.empty()) {
    server =
        std::make_unique<httplib::SSLServer>(certificate_.c_str(), (certificate_ + ".key").c_str());
  }
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    Write(Respond(Record(request)), response);
  };
  server->Get(".*", serve).Post(".*", serve);
  isStopping_ = false;
  // At first port_ is 0 and the port is found out from the new server. A later Start asks for that
  // same port, so an Origin handed out earlier stays valid.
  server_ = std::make_unique<dev_backend::LoopbackServer>(std::move(server), port_);
  port_ = server_->Port();
  server_->Start();
}

void ScriptedServer::Stop() {
  // Raised before the server goes, so that a handler in a silent wait notices within about 10 ms
  // instead of holding on for up to four seconds.
  isStopping_ = true;
  server_.reset();
}

Answer ScriptedServer::Respond(const Received& request) {
  Answer answer{"1"};
  {
    // The script runs under the lock, so it must not call On, Requests or Forget of this server:
    // the mutex is not recursive. The silent wait comes after the lock is released and blocks
    // neither the test nor other requests.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const auto script = std::ranges::find_if(scripts_, [&](const auto& entry) {
      return request.target.find(entry.first) != std::string::npos;
    });
    if (script != scripts_.end()) answer = script->second(request);
  }
  const auto end = std::chrono::steady_clock::now() + kSilence;
  while (answer.fault == Answer::Fault::Silence && !isStopping_ &&
         std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return answer;
}

void ScriptedServer::On(std::string part, Script script) {
  const std::lock_guard lock(mutex_);
  // Put in front because Respond takes the first fit. An empty part fits every target and so hides
  // all earlier scripts.
  scripts_.emplace(scripts_.begin(), std::move(part), std::move(script));
}

void ScriptedServer::On(std::string part, Answer answer) {
  On(std::move(part), [answer](const Received&) { return answer; });
}

std::vector<Received> ScriptedServer::Requests(const std::string& part) const {
  const std::lock_guard lock(mutex_);
  std::vector<Received> matching;
  for (const Received& request : requests_) {
    if (request.target.find(part) != std::string::npos) matching.push_back(request);
  }
  return matching;
}

// Takes no lock itself, since Requests does and returns copies.
std::vector<std::string> ScriptedServer::Bodies(const std::string& part) const {
  std::vector<std::string> bodies;
  for (const Received& request : Requests(part)) bodies.push_back(request.body);
  return bodies;
}

// The scripts stay in force.
void ScriptedServer::Forget() {
  const std::lock_guard lock(mutex_);
  requests_.clear();
}

RawServer::RawServer(std::string reply) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  auto* general = reinterpret_cast<sockaddr*>(&address);
  // The port was left at 0, so the system picks a free one and getsockname reads it back.
  // Listening starts before the thread, so a client may connect as soon as the constructor
  // returns.
  if (bind(socket_, general, size) != 0 || listen(socket_, 1) != 0)
    throw std::runtime_error("cannot listen");
  getsockname(socket_, general, &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this, reply] {
    const int connection = accept(socket_, nullptr, nullptr);
    std::array<char, 4096> request;
    // The request is read first because closing a socket with unread input can reset the
    // connection and lose the reply. MSG_NOSIGNAL keeps a client that has hung up from ending the
    // process with SIGPIPE.
    recv(connection, request.data(), request.size(), 0);
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
  });
}

RawServer::~RawServer() {
  // Wakes a thread still waiting in accept when no client ever came; otherwise join would not
  // return. The socket is closed only once the thread is done with it.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

}  // namespace service_sdk
