// Waits for the controller to appear without holding up the screen: a connection attempt can block for 10 s, so the
// attempts run on a thread of their own, with a client of their own.
//
// The object belongs to the GUI thread. The two threads share nothing; they only post events to each other.
#pragma once

#include <QObject>
#include <QThread>

class Connector : public QObject {
  Q_OBJECT

 public:
  Connector();
  /// Waits for an attempt that is under way.
  ~Connector() override;

  /// Tries `host` once a second until it answers. Calling again only changes the host of the next attempt.
  void probe(const QString& host);

 signals:
  /// The controller took a connection. Probing has ended.
  void connected();

 private:
  void scheduleAttempt();
  void onAttemptEnded(bool answered);

  QThread thread_;
  QObject worker_;  ///< Lives in `thread_`.
  QString host_;
  bool connecting_ = false;
};
