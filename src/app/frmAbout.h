#pragma once

#include "app/EntornoVentanas.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

namespace zeplar {

// The About window: the program's title and version, and the system
// information tool. A click on its picture closes it and opens the server
// settings.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(EntornoVentanas entorno, QWidget* padre = nullptr);

    // One window at a time, not modal.
    static frmAbout* Mostrar(const EntornoVentanas& entorno);

    QLabel* picIcon;
    QLabel* Sistema;
    QLabel* Version;
    QPushButton* CmdSysInfo;
    QPushButton* CmdOk;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The version and the picture go in once the window has been translated.
    void showEvent(QShowEvent* evento) override;

private:
    void Construir();
    // Starts the tool that Zeplar.ini names, or tells that there is none.
    void StartSysInfo();
    void AbrirServidor();

    EntornoVentanas entorno_;
};

} // namespace zeplar
