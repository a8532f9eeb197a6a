#pragma once

// Frmdemarre, the window shown while Qaros starts: the title, the version, a
// short notice and a small animation played from the install folder's "ani3.gif".

#include <QWidget>

#include <filesystem>

class QLabel;
class QMovie;

namespace desktop {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // The animation is the install folder's "ani3.gif", or animation where
    // given (the shipped one, before the folder has its own).
    explicit SplashWindow(const std::filesystem::path& installFolder, const QString& animation = {}, QWidget* parent = nullptr);

    QLabel* title() const { return m_label3; }
    QLabel* version() const { return m_label1; }
    QMovie* animation() const { return m_movie; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives the animation its file again and starts it from the beginning.
    void startAnimation();

    QString m_animationFile;
    QLabel* m_label3 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_animat1 = nullptr;
    QMovie* m_movie = nullptr;
};

}
