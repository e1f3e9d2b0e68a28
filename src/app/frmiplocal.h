#pragma once

#include "app/CuadroEntrada.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace zeplar {

class ContextoVentanas;

// The connection data window: in large letters, what a judge's phone needs to
// reach this station's database, read from Setup.NNN as stored. The password
// shows masked until the reveal button is pressed; a click on the network name
// changes it for every station.
class frmiplocal : public QWidget {
    Q_OBJECT
public:
    explicit frmiplocal(ContextoVentanas& contexto, QWidget* padre = nullptr);

    QLabel* Wifi;
    QLabel* SisSql;
    QLabel* HostName;
    QLabel* user;
    QLabel* Password;
    QToolButton* VerClave;
    QLabel* Basedatos;
    QLabel* Puerto;
    QLabel* PhpFil;
    QLabel* Servidor;
    QPushButton* cmdOk;

    // Asks for the network name; a test answers in place of the operator.
    PreguntaTexto Preguntar;

    // The password as it shows while masked.
    static QString ClaveOculta();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The values go in once the window has been translated.
    void showEvent(QShowEvent* evento) override;

private:
    void Construir();
    void Cargar();
    void MostrarClave(bool ver);
    void CambiarWifi();

    ContextoVentanas& contexto_;
    QString clave_;
    bool cargada_ = false;
};

} // namespace zeplar
