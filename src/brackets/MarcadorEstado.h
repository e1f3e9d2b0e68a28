/*
 * Implements the shared part of Marcador over a scoreboard's state: each getter reads a field of
 * EstadoMarcador(), and each setter writes one. Setters that change what is shown go through
 * Mostrando, which assigns and then calls MostrarMarcador. PonerInstancia, PonerCancelar and
 * PonerRegistro only assign and never redraw. The derived scoreboard supplies the state and the
 * redraw.
 */
#pragma once

#include "brackets/Marcador.h"

namespace zeplar {

// What both scoreboards answer alike from their state: the bout's names,
// bracket, group, stage, final, category text and the mailbox the bracket
// windows write. A write that changes what the scoreboard shows redraws it.
template <class Estado>
class MarcadorEstado : public Marcador {
public:
    qint16 Area() const override { return EstadoMarcador().Area; }
    QString CompetidorRojo() const override { return EstadoMarcador().CompetidorRojo; }
    QString CompetidorAzul() const override { return EstadoMarcador().CompetidorAzul; }
    void PonerCompetidorRojo(const QString& nombre) override { Mostrando(EstadoMarcador().CompetidorRojo, nombre); }
    void PonerCompetidorAzul(const QString& nombre) override { Mostrando(EstadoMarcador().CompetidorAzul, nombre); }
    qint16 Llave() const override { return EstadoMarcador().Llave; }
    void PonerLlave(qint16 llave) override { Mostrando(EstadoMarcador().Llave, llave); }
    qint16 Grupo() const override { return EstadoMarcador().Grupo; }
    void PonerGrupo(qint16 grupo) override { Mostrando(EstadoMarcador().Grupo, grupo); }
    qint16 Instancia() const override { return EstadoMarcador().Instancia; }
    // Assigns without redrawing, unlike the names, bracket, group and final.
    void PonerInstancia(qint16 instancia) override { EstadoMarcador().Instancia = instancia; }
    bool Final() const override { return EstadoMarcador().Final; }
    void PonerFinal(bool final) override { Mostrando(EstadoMarcador().Final, final); }
    QString TxtCat() const override { return EstadoMarcador().TxtCat; }
    void PonerTxtCat(const QString& texto) override { Mostrando(EstadoMarcador().TxtCat, texto); }
    qint16 Cancelar() const override { return EstadoMarcador().Cancelar; }
    // The dialogs' answer is only stored; nothing on screen changes.
    void PonerCancelar(qint16 valor) override { EstadoMarcador().Cancelar = valor; }
    QString Temp() const override { return EstadoMarcador().Temp; }
    // Writing the mailbox redraws the scoreboard.
    void PonerTemp(const QString& texto) override { Mostrando(EstadoMarcador().Temp, texto); }
    qint32 Registro() const override { return EstadoMarcador().Registro; }
    void PonerRegistro(qint32 registro) override { EstadoMarcador().Registro = registro; }

protected:
    virtual Estado& EstadoMarcador() = 0;
    virtual const Estado& EstadoMarcador() const = 0;
    // Redraws the scoreboard from its state.
    virtual void MostrarMarcador() = 0;

private:
    // The field is assigned before the redraw, so MostrarMarcador reads the new value. The redraw
    // runs even when the value did not change.
    template <class Campo, class Valor>
    void Mostrando(Campo& campo, const Valor& valor)
    {
        campo = valor;
        MostrarMarcador();
    }
};

} // namespace zeplar
