#include "pendant/model/connector.h"

#include <QTimer>

#include "pendant/rpc/client.h"

namespace {

constexpr int kProbePeriodMs = 1000;

bool answers(const QString& host) {
  Client* client = rpc_client_start(host.toStdString(), kRpcPort);
  const bool answered = client != nullptr;
  rpc_client_stop(client);
  return answered;
}

}  // namespace

Connector::Connector() {
  worker_.moveToThread(&thread_);
  qDebug("Thread start");
  thread_.start();
}

Connector::~Connector() {
  thread_.quit();
  thread_.wait();
}

void Connector::probe(const QString& host) {
  host_ = host;
  if (std::exchange(connecting_, true)) return;
  qDebug("connect to %s", qUtf8Printable(host));
  scheduleAttempt();
}

void Connector::scheduleAttempt() {
  QTimer::singleShot(kProbePeriodMs, this, [this] {
    QMetaObject::invokeMethod(&worker_, [this, host = host_] {
      QMetaObject::invokeMethod(this, [this, answered = answers(host)] { onAttemptEnded(answered); });
    });
  });
}

void Connector::onAttemptEnded(bool answered) {
  if (!answered) return scheduleAttempt();
  connecting_ = false;
  emit connected();
}
