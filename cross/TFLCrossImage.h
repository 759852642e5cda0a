#pragma once
// The clip player: shows an animation's preview clip (an animated GIF of the cross playing it),
// looping for ever at a speed derived from the entry's speed.
#include <QWidget>

class QMovie;

class TFLCrossImage : public QWidget
{
    Q_OBJECT
public:
    explicit TFLCrossImage(QWidget* parent = nullptr);
    ~TFLCrossImage() override;

    // Plays the clip that pvPath names ("swf" in the file name stands for "gif") at the pace
    // GifSpeedPercent(pvSpeed) gives, and shows a hidden player. A missing or damaged file
    // leaves an empty picture and the visibility as it was. The result carries no meaning.
    bool PlayGif(const QString& pvPath, int pvSpeed);
    // No picture.
    void clear();

    // Stretched, the picture fills the control; otherwise it sits at the top left corner.
    void setStretch(bool on);
    bool stretch() const { return stretch_; }

    bool hasPicture() const { return movie_ != nullptr; }
    // The file shown, empty without a picture.
    QString fileName() const;
    // Percent of the clip's recorded pace; 0 without a picture.
    int speedPercent() const;
    QMovie* movie() const { return movie_; }
    QImage currentImage() const;

signals:
    // A frame of the clip has been painted.
    void framePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* movie_ = nullptr;
    bool stretch_ = false;
};
