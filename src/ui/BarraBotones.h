#pragma once

#include <QtWidgets/QToolBar>

namespace zeplar {

// Button ids of the edit windows' toolbar (TbMenu).
constexpr int BotonPrimero = 1;
constexpr int BotonAnterior = 2;
constexpr int BotonSiguiente = 3;
constexpr int BotonUltimo = 4;
constexpr int BotonGrabar = 6;
constexpr int BotonCancelar = 7;
constexpr int BotonNuevo = 9;
constexpr int BotonModificar = 10;
constexpr int BotonEliminar = 11;
constexpr int BotonBuscar = 13;
constexpr int BotonListado = 14;
constexpr int BotonSalir = 15;

// Button ids of the list windows' toolbar (TbList).
constexpr int BotonExcel = 1;
constexpr int BotonAjustarColumnas = 3;
constexpr int BotonImprimir = 5;
constexpr int BotonNuevaConsulta = 7;
constexpr int BotonVistaPrevia = 9;
constexpr int BotonSalirLista = 11;

// Sizes of the lookup list dialog, in twips.
constexpr int AltoAyuda = 7380;
constexpr int AnchoAyuda = 11805;

// A toolbar whose buttons carry their ids (QAction::data) and report them: a
// click, and the second event of a button, a right click on it (or the menu
// key), which a button raises enabled or not and which opens no popup menu.
class BarraBotones : public QToolBar {
    Q_OBJECT
public:
    explicit BarraBotones(QWidget* padre = nullptr);

    QAction* AgregarBoton(int id, const QString& texto, const QIcon& imagen = {});
    // The button of the id, or none.
    QAction* Boton(int id) const;

signals:
    void botonPulsado(int id);
    void botonSecundario(int id);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The six buttons of the list toolbar (TbList) under their icons, each at the
// position its id names (a separator between two buttons), with their design
// texts and tool tips.
void AgregarBotonesLista(BarraBotones& barra);

// State of a listing that can be cancelled.
enum class EstadoConsulta : qint16 { Inactiva = 0, Corriendo = 1, CancelacionPedida = 2 };

// The list toolbar's preview button becomes "&Cancelar" while a listing runs
// (corriendo -1) and "&Vista previa" when it ends (corriendo 0), and the state
// follows; any other value changes nothing.
void AlternarBotonVistaPrevia(BarraBotones& barra, int corriendo, const QIcon& imagen, EstadoConsulta& estado);

} // namespace zeplar
