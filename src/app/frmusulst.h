#pragma once

#include "app/EntornoVentanas.h"
#include "app/ListaUsuarios.h"
#include "common/Mensajero.h"
#include "ui/BarraBotones.h"
#include "ui/ExportacionExcel.h"

#include <QtWidgets/QWidget>

class QProgressBar;
class QRadioButton;

namespace zeplar {

class CuadroTexto;
class Grilla;

// The user list: the users whose number lies in a range, with or without the
// users without a name, by number or by name; exported to Excel and printed
// through the report "lstmaeusu" in a preview window of its own
// ("frmusulstrpt"), which prints the users the filter selects. Keys are never
// listed: the grid shows a mask in their column, and neither the workbook nor
// the report holds one.
class frmusulst : public QWidget {
    Q_OBJECT
public:
    explicit frmusulst(EntornoVentanas entorno, QWidget* padre = nullptr);

    // Not modal, one window at a time, as the users window opens it.
    static frmusulst* Mostrar(const EntornoVentanas& entorno);

    // The lowest and the highest user number, read on opening.
    qint32 Pcod = 0;
    qint32 Ucod = 0;
    bool ListaCargada() const { return listaCargada_; }
    EstadoConsulta Estado() const { return estado_; }

    BarraBotones* TbList;
    QWidget* Picture1;
    CuadroTexto* Dcod;
    CuadroTexto* Hcod;
    QRadioButton* OptRsd[2];
    QRadioButton* OptCla[2];
    Grilla* grilla;
    QProgressBar* PB;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void PrepararGrillaLista();
    void BotonPulsado(int id);
    void VistaPrevia();
    bool ValidarRangoCodigos();
    void ListarUsuarios();
    void NuevaConsulta();
    void Alinear();
    void Imprimir();
    void PonerBotones(bool listado);
    FiltroUsuarios Filtro() const;
    void Avisar(const QString& etiqueta);
    EntornoVentanas entorno_;
    ListaUsuarios lista_;
    AbridorEscritorio abridor_;
    EstadoConsulta estado_ = EstadoConsulta::Inactiva;
    bool listaCargada_ = false;
    bool columnasRestauradas_ = false;
    bool cerrarAlTerminar_ = false;
};

} // namespace zeplar
