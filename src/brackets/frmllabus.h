#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/BusquedaCategorias.h"
#include "brackets/Marcador.h"
#include "common/Mensajero.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zeplar {

class CuadroTexto;
class Grilla;

// What tells the sparring and the forms bracket searches apart.
struct DiferenciasBusqueda {
    const char* ventana;         // the window's name
    const char* tipo;            // the brackets' type: "C" sparring, "F" forms
    bool tituloGenerico;         // the title is Generic "CategoriasdeFormas", not the window's "Caption"
    Icono iconoBorrarLlave;      // the icon of the first delete question
    bool reiniciaConF10;         // F10 forgets the saved size and place
};

extern const DiferenciasBusqueda kBusquedaLucha; // frmcomllabus, for the combat scoreboard
extern const DiferenciasBusqueda kBusquedaFormas; // frmforllabus, for the forms scoreboard

// The bracket search of a scoreboard: the categories whose grade and age ranges
// lie inside the chosen ones, optionally of one sex, one row per category and
// group with its competitors and whether it has a champion, and a last TOTAL
// row. A double click or Enter hands the row's bracket back to the scoreboard
// (its Temp, Cancelar 0, and the station's last bracket and group of the type)
// and closes; Esc closes and leaves Cancelar at -1; [Supr] deletes the row's
// bracket and, on a second Yes, its category. The six filters are kept per
// station. The dialog sets the scoreboard's Cancelar to -1 as it opens and then
// searches.
class frmllabus : public QDialog {
    Q_OBJECT
public:
    // The grid column handed back.
    static constexpr int ColNum = 0;

    frmllabus(const EntornoVentanas& entorno, const DiferenciasBusqueda& diferencias, Marcador* marcador,
              QWidget* padre = nullptr);

    // Shows the search modally for the scoreboard; returns once it has closed.
    static void Buscar(const EntornoVentanas& entorno, const DiferenciasBusqueda& diferencias, Marcador& marcador);

    // True when the last search listed at least one bracket.
    bool HayDatos() const { return !filas_.isEmpty(); }
    // Rebuilds the list from the filters (at activation and by BackstageButton1).
    void BuscarCategorias();
    // Hands the current row back and closes; a beep on the title or total row.
    void ElegirLlave();
    // [Supr]: asks, deletes the current row's bracket, asks again for its category.
    void EliminarLlave();

    QWidget* Cabecera;
    QLabel* LblGrados;
    QLabel* Label1;
    QComboBox* CmbDgr;
    QLabel* Label2;
    QComboBox* CmbHgr;
    QLabel* LblSexo;
    QComboBox* CmbSex;
    QLabel* LblEdades;
    QLabel* Label3;
    CuadroTexto* Deda;
    QLabel* Label4;
    CuadroTexto* Heda;
    QCheckBox* ChkDes;
    QPushButton* BackstageButton1;
    Grilla* grilla;
    QProgressBar* PB;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConfigurarGrillaLlaves();
    void Cargar();
    void Activar();
    void LlenarListas();
    void RestaurarAjustes();
    AjustesBusqueda Ajustes() const;
    FiltroCategorias Filtro() const;
    // The current row when it holds a bracket; -1 with a beep otherwise.
    int FilaElegida() const;
    void Alinear();
    // Keys of the window: the arrows move it, Home and End place it, F10.
    bool TeclaVentana(int tecla);
    // A range left backwards: a beep and the focus back on the field.
    void RevisarRango(QWidget* campo);

    EntornoVentanas entorno_;
    const DiferenciasBusqueda& diferencias_;
    EnlaceMarcador marcador_;
    BusquedaCategorias busqueda_;
    QList<FilaLlave> filas_;
    bool cargada_ = false;
    bool buscando_ = false;
    bool columnasRestauradas_ = false;
};

} // namespace zeplar
