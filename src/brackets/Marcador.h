#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

class QWidget;

namespace zeplar {

// What puts another bout on a scoreboard: the pair, the bracket (the category
// code) and group, the stage (1 to 4 the stage columns, 5 the final, 6 the
// third-place bout), the Final box, the category text (the bracket code
// right-aligned in three characters, "-" and the category name), or the stored
// bout to load back (a bout record key). A scoreboard hands it out only inside
// its gate, Marcador::RecibirCombate, and only for as long as the step runs.
class CombateNuevo {
public:
    virtual void PonerCompetidorRojo(const QString& nombre) = 0;
    virtual void PonerCompetidorAzul(const QString& nombre) = 0;
    virtual void PonerLlave(qint16 llave) = 0;
    virtual void PonerGrupo(qint16 grupo) = 0;
    virtual void PonerInstancia(qint16 instancia) = 0;
    virtual void PonerFinal(bool final) = 0;
    virtual void PonerTxtCat(const QString& texto) = 0;
    virtual void PonerRegistro(qint32 registro) = 0;

protected:
    ~CombateNuevo() = default;
};

// What the bracket windows, the category search, the name dialog, the
// next-bouts display and the bout history read and write of a scoreboard, the
// combat or the forms one. The scoreboard's window implements it; a holder keeps
// it through EnlaceMarcador, so that a scoreboard closed meanwhile is skipped,
// never touched.
class Marcador {
public:
    virtual ~Marcador() = default;

    // The scoreboard's window.
    virtual QWidget* VentanaMarcador() = 0;
    // The bracket rows it fights: "C" sparring, "F" forms.
    virtual QString TipoCompetencia() const = 0;
    // The competition area it runs.
    virtual qint16 Area() const = 0;

    // The bout on the board, as CombateNuevo names its parts.
    virtual QString CompetidorRojo() const = 0;
    virtual QString CompetidorAzul() const = 0;
    virtual qint16 Llave() const = 0;
    virtual qint16 Grupo() const = 0;
    virtual qint16 Instancia() const = 0;
    virtual bool Final() const = 0;
    virtual QString TxtCat() const = 0;

    // The one way another bout comes onto the board (a bracket board's or the
    // ranking's hand-over, a stored bout from the history, and the board's own
    // new bout, bracket, category, area and history commands): a decided bout
    // whose final save failed is saved first, else refused with its reason; a
    // bout under way is asked about (No on Enter) and, confirmed, left
    // interrupted under its own number. Only then does the step run, with what
    // writes the new bout. False when the bout on the board stays, or when the
    // step failed (told once).
    virtual bool RecibirCombate(const std::function<void(CombateNuevo&)>& escritura) = 0;
    // The name dialog's correction of a competitor's name (1 red, 2 blue) of
    // the bout on the board: never while a round runs.
    virtual void CorregirCompetidor(qint16 color, const QString& nombre) = 0;

    // The answer of the bracket dialogs: -1 nothing chosen or cancelled, 0 chosen.
    virtual qint16 Cancelar() const = 0;
    virtual void PonerCancelar(qint16 valor) = 0;
    // The mailbox: the category search leaves the chosen code in it, the bracket
    // board takes its mode from it.
    virtual QString Temp() const = 0;
    virtual void PonerTemp(const QString& texto) = 0;

    // The area's president and referee, for printed sheets.
    virtual QString Nom_Pre() const = 0;
    virtual QString Nom_Arb() const = 0;
    // The area's system: on the combat scoreboard 1 individual bout, 2 point
    // fight, 3 team match; on the forms scoreboard the forms system, 1 to 5.
    // A bracket's final is marked as such only when it is set (above 0).
    virtual qint16 SistemaArea() const = 0;

    // The stored bout to load back (a bout record key; below 1 none).
    virtual qint32 Registro() const = 0;

    // Shows the competitor's picture stored for the colour (1 red, 2 blue).
    virtual void Cargar_Imagen(qint16 color) = 0;

    // Whether the public display is switched on (its Tv button green).
    virtual bool TvEncendida() const = 0;
    // The Extended button on (green) or off, as a display window opens or closes.
    virtual void ColorearExtendida(bool encendida) = 0;
    // The bracket board this scoreboard opened has closed (the station's mark
    // "Viene de llave" written): the scoreboard takes what the board handed
    // it, and the front goes where any closing child window gives it. The
    // station's other scoreboard is never told, and leaves the mark alone
    // when it is activated.
    virtual void VolverDeLlave() {}
};

// A scoreboard held by another window: none once its window has closed.
class EnlaceMarcador {
public:
    EnlaceMarcador() = default;
    explicit EnlaceMarcador(Marcador* marcador);

    Marcador* get() const;
    Marcador* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QWidget> ventana_;
    Marcador* marcador_ = nullptr;
};

} // namespace zeplar
