/*
 * Sets up the application object and is the one place where a failure thrown inside event handling
 * turns into an error box. The constructor installs a style that shortens the tooltip wake-up
 * delay, the Polish translation and the fixed 11-pixel font. notify() wraps every event delivery:
 * a throw is caught and kept through Defer, and ReportPending shows it once that delivery returns.
 * DeferFailure lets Guarded handlers hand their failures to the same path. SetPlatform must have
 * been called before a failure can reach the operator.
 */
#include "ui/platform/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"

namespace kestavola {

namespace {

// kHintDelayMs is served through HintStyle; kHintShownMs is set on each control separately by
// ApplyHintTiming.
constexpr int kHintDelayMs = 100;
constexpr int kHintShownMs = 5000;

class HintStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Only the tooltip wake-up delay is changed; every other hint is answered by the wrapped
    // style.
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Kestavola"));
  // QApplication takes ownership of the style object.
  setStyle(new HintStyle);
  InstallPolishTranslation(*this);
  // The windows are laid out in fixed pixels for an 11-pixel sans-serif face;
  // Arial's metric twins keep the captions inside their controls.
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  // A pixel size, not a point size, so the laid-out captions keep their 11 pixels whatever the
  // screen's DPI.
  font.setPixelSize(11);
  setFont(font);
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  try {
    handled = QApplication::notify(receiver, event);
  } catch (...) {
    // Only the first failure is kept; any thrown while it is still pending are dropped.
    Defer(std::current_exception());
  }
  ReportPending();
  return handled;
}

void Application::Defer(std::exception_ptr failure) {
  if (!pending_) pending_ = std::move(failure);
}

void Application::ReportPending() {
  if (!pending_) return;
  // Cleared before the box is shown: the box's own event loop re-enters notify(), which would
  // otherwise report the same failure again.
  const std::exception_ptr failure = std::exchange(pending_, nullptr);
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

void DeferFailure(std::exception_ptr failure) {
  // With no Application object, for example when the running application is a plain
  // QCoreApplication, the failure goes back to the caller.
  if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance()))
    app->Defer(std::move(failure));
  else
    std::rethrow_exception(failure);
}

void Application::ReportError(const std::exception& error) {
  // With no platform set, the failure has already been taken from pending_ and is shown nowhere.
  if (platform_)
    platform_->ShowBox(activeWindow(), MsgKind::Failure, FromAnsi(error.what()));
}

void InstallPolishTranslation(QCoreApplication& app) {
  // Every default-constructed QLocale from here on is Polish, including the one PolishFileColumns
  // formats with.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  // Parented to the application, so it lives as long as the application even when the load fails
  // and it is never installed.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

void ShowWindow(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

void ApplyHintTiming(QWidget* window) {
  // findChildren searches all descendants, not only direct children; controls without a hint keep
  // Qt's default duration.
  for (QWidget* child : window->findChildren<QWidget*>())
    if (!child->toolTip().isEmpty()) child->setToolTipDuration(kHintShownMs);
}

}  // namespace kestavola
