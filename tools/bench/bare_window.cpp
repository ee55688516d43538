// What ./dev bench weighs the client against: a bare Qt Widgets window of the client's size. As the client's
// home page does, it appends "bare MICROSECONDS" to the file VESK_FIRST_PAINT_FILE names once its first frame
// is drawn; it stays until it is ended.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace {

class BareWindow final : public QWidget {
public:
  explicit BareWindow(QString markFile) : m_markFile(std::move(markFile)) {}

private:
  void paintEvent(QPaintEvent*) override {
    if (std::exchange(m_painted, true)) return;
    // As the client does it: the frame is on screen once the event loop is back.
    QTimer::singleShot(0, this, [this] {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      QFile file(m_markFile);
      if (file.open(QIODevice::Append))
        file.write(QString("bare %1\n")
                       .arg(std::chrono::duration_cast<std::chrono::microseconds>(now).count())
                       .toUtf8());
    });
  }

  QString m_markFile;
  bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  BareWindow window(qEnvironmentVariable("VESK_FIRST_PAINT_FILE"));
  window.resize(1280, 720);
  window.show();
  return QApplication::exec();
}
