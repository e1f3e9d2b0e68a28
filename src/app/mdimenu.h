#pragma once

#include "app/AccionesEmergentes.h"
#include "app/EntornoVentanas.h"
#include "ui/VentanaPrincipal.h"

#include <QtWidgets/QMainWindow>

class QLabel;
class QMenu;

namespace zeplar {

class Programa;

// The main window: the area that holds the child windows, the side bar, the
// menus and the popup menus other windows borrow. It lives while a user is
// logged in; each login makes a new one.
//
// Loading it marks the session started, loads the station's parameter row
// (written first when the station has none) and shows the side bar as the
// station left it. Logging out closes every other window, clears the station's
// automatic login and shows the login window again. Closing it closes every
// window and then ends the program, unless Salida says otherwise.
class mdimenu : public QMainWindow, public VentanaPrincipal {
    Q_OBJECT
public:
    explicit mdimenu(EntornoVentanas entorno, QWidget* padre = nullptr);
    ~mdimenu() override;

    // The main window of the program after a login, shown maximised.
    static mdimenu* Mostrar(Programa& programa);

    // How the window is being left: 0 normal (closing ends the program), 2 asked
    // to end by "Finalizar", 3 logout or changed connection (the program goes on).
    static constexpr qint16 kSalidaNormal = 0;
    static constexpr qint16 kSalidaFinalizar = 2;
    static constexpr qint16 kSalidaSesion = 3;
    qint16 Salida = kSalidaNormal;

    // The status bar's fields 1 to 3: the computer; server and address; station
    // and user. The login fills them; the main window never writes them.
    void PonerEstado(int campo, const QString& texto);
    QString Estado(int campo) const;

    // Closes the main window with its child windows while the program goes on;
    // false when one refused (a scoreboard in a bout): the main window stays.
    bool Descargar(qint16 salida);

    QMdiArea* AreaHijas() override { return area_; }
    int AnchoExterior() const override;
    int AltoCliente() const override;
    bool BarraMenuVisible() const override;
    int AnchoBarraMenu() const override;
    void PonerFondo(const QPixmap& fondo) override;
    void MostrarMenuEmergente(const QString& nombre) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMenus();
    void CrearBarraMenu();
    void CrearBarraEstado();
    void Cargar();
    QString Texto(const QString& etiqueta) const;

    // The commands of the menus and the side bar.
    void MostrarOcultarBarra();
    void DesactivarInicio();
    void AbrirServidor();
    void AbrirManual();
    void AbrirVideoTutorial();
    void CerrarSesion();
    void Finalizar();

    // Closes every other open window; false when one of them stays open.
    bool DescargarVentanas();

    EntornoVentanas entorno_;
    AccionesEmergentes acciones_;
    QMdiArea* area_ = nullptr;
    QWidget* barra_ = nullptr;
    QList<QLabel*> estado_;
    bool cargada_ = false;
};

} // namespace zeplar
