// Starts the real executable on a real desktop, with the module of tests/probe/ in it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <list>

#include "base/files.h"
#include "base/text.h"
#include "support/desktop.h"
#include "support/sandbox_core.h"
#include "support/waiting.h"

namespace vesk {

class ProbeFixture : public testing::Test {
protected:
  ~ProbeFixture() override {
    for (QProcess& program : m_programs) {
      program.kill();
      program.waitForFinished();
      if (HasFailure()) std::cerr << program.readAll().toStdString();
    }
    if (HasFailure()) std::cerr << "Journal:\n" << journal().join('\n') << '\n';
  }

  static QString built(const QString& path) { return QCoreApplication::applicationDirPath() + '/' + path; }

  QProcess& launch(const QString& commands, const QStringList& arguments = {},
                   const QString& executable = built(VESK_PROBE_PROGRAM)) {
    QProcessEnvironment environment = m_desktop.environment();
    environment.insert("VESK_PROBE_START", commands);
    environment.insert("VESK_PROBE_JOURNAL", m_folder.filePath("journal"));
    QProcess& program = m_programs.emplace_back();
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(m_folder.path());
    program.start(executable, arguments);
    return program;
  }

  // The whole client in it. Without a deployment it reaches no service.
  QProcess& launchClient(const QByteArray& deployment = "{}") {
    replaceFile(m_folder.filePath("deployment.json"), deployment);
    replaceFile(m_folder.filePath("ports"),
                concat(m_corePort, " ", sandbox::freePort(), " ", sandbox::freePort()).toUtf8());
    return launch("client");
  }

  static int exitCodeOf(const QProcess& program) {
    const bool ended = eventually([&] { return program.state() == QProcess::NotRunning; });
    const bool normally = program.error() == QProcess::UnknownError;
    return ended && normally ? program.exitCode() : -1;
  }

  std::string messageOf(QProcess& program) {
    QString message;
    (void)eventually([&] { return !(message = m_desktop.takeMessage(program)).isEmpty(); });
    return message.toStdString();
  }

  int startAgain(const QStringList& arguments = {}) { return exitCodeOf(launch("", arguments)); }

  QStringList journal() const {
    QFile file(m_folder.filePath("journal"));
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).split('\n') : QStringList();
  }

  bool notes(const QString& line) const {
    return eventually([&] { return journal().contains(line); });
  }

  const int m_corePort = sandbox::freePort();
  Desktop m_desktop;
  QTemporaryDir m_folder;
  std::list<QProcess> m_programs;
};

}  // namespace vesk
