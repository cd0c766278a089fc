#pragma once
#include "cameras/uCameraSource.h"

#include <QDialog>

#include <memory>

class TCameraView;

// The test of one camera's settings: its live picture at the preview size of the settings being
// edited, "VIDEO ERROR" in the caption when it fails. Esc closes it.
class TFormVideoPreview : public QDialog {
    Q_OBJECT
public:
    static constexpr int StartDelayMs = 300;

    TFormVideoPreview(const TCameraSourceSettings& source, QSize size, const QString& title, QWidget* parent = nullptr);
    ~TFormVideoPreview() override;

    TCameraSource& Source() const { return *m_source; }
    bool IsInError() const { return m_error; }

private:
    void ShowError();

    std::unique_ptr<TCameraSource> m_source;
    TCameraView* m_view = nullptr;
    QString m_caption;
    bool m_error = false;
};
