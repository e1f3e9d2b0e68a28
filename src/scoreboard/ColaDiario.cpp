#include "scoreboard/ColaDiario.h"

#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "scoreboard/ActaMarcador.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace zeplar {

namespace {

// Numbers given before the first write of a run start from the clock (a
// thousand and more per millisecond), so that they follow those of the runs
// before it without the database having been asked.
constexpr qint64 kNumerosPorMilisegundo = 1024;

} // namespace

ColaDiario::ColaDiario(BaseDatos& base, DiarioFallos& diario, const QString& archivo, qint16 estacion)
    : base_(base), diario_(diario), contador_(base, estacion), archivo_(archivo),
      siguiente_(QDateTime::currentMSecsSinceEpoch() * kNumerosPorMilisegundo)
{
}

ColaDiario::~ColaDiario() = default;

void ColaDiario::Abrir()
{
    if (abierta_)
        return;
    abierta_ = true;
    identidad_ = QUuid::createUuid();
    const DatosConexion& datos = base_.datos();
    datosBase_ = QStringList{datos.motor, datos.servidor, datos.baseDeDatos}.join(QLatin1Char('|'));
    Leer();
    contador_.PonerIdentidad(identidad_);
}

void ColaDiario::Leer()
{
    cerrojo_ = std::make_unique<QLockFile>(archivo_.ruta() + QStringLiteral(".lck"));
    cerrojo_->setStaleLockTime(0);
    if (!cerrojo_->tryLock(0) && cerrojo_->error() == QLockFile::LockFailedError) {
        // Another queue of this station keeps its inputs there.
        usable_ = false;
        rehusa_ = QStringLiteral("%1: in use by another scoreboard").arg(archivo_.ruta());
        return;
    }
    try {
        ArchivoEntradas::Lectura lectura;
        try {
            lectura = archivo_.Leer();
        } catch (const ErrorArchivo& error) {
            if (error.limite() == LimiteArchivo::Ninguno)
                throw;
            archivo_.Apartar();
            return;
        }
        if (!lectura.contenido) {
            // A file that is not a queue's: kept aside, never overwritten.
            const QFileInfo info(archivo_.ruta());
            if (info.isFile() && info.size() > 0)
                archivo_.Apartar();
            return;
        }
        const ContenidoEntradas& contenido = *lectura.contenido;
        identidad_ = contenido.identidad;
        if (contenido.base != datosBase_) {
            // The inputs of another database never go into this one: kept aside.
            if (!contenido.entradas.isEmpty() || !contenido.apartadas.isEmpty())
                archivo_.Apartar();
            return;
        }
        for (const EntradaGuardada& guardada : contenido.entradas) {
            entradas_.append(Entrada{guardada, true, false, true});
            siguiente_ = std::max(siguiente_, guardada.numero + 1);
        }
        apartadas_ = contenido.apartadas;
        numerada_ = contenido.numerada;
        conEntradas_ = !entradas_.isEmpty();
        // A record cut short at its end is left out by writing the file anew.
        alDia_ = lectura.entera;
    } catch (const ErrorArchivo& error) {
        // What it may hold is never overwritten.
        usable_ = false;
        rehusa_ = error.detalle();
    }
}

ContenidoEntradas ColaDiario::Contenido() const
{
    ContenidoEntradas contenido{identidad_, datosBase_, {}, apartadas_, numerada_};
    for (const Entrada& entrada : entradas_)
        contenido.entradas.append(entrada.guardada);
    return contenido;
}

bool ColaDiario::Reescribir()
{
    if (!usable_)
        return false;
    try {
        archivo_.Reescribir(Contenido());
    } catch (const ErrorArchivo& error) {
        alDia_ = false;
        rehusa_ = error.detalle();
        return false;
    }
    for (Entrada& entrada : entradas_)
        entrada.enDisco = true;
    conEntradas_ = !entradas_.isEmpty();
    alDia_ = true;
    rehusa_.clear();
    return true;
}

bool ColaDiario::Conservar()
{
    Abrir();
    QList<EntradaGuardada> nuevas;
    for (const Entrada& entrada : std::as_const(entradas_))
        if (!entrada.enDisco)
            nuevas.append(entrada.guardada);
    if (!alDia_) {
        Reescribir();
    } else if (!nuevas.isEmpty()) {
        try {
            archivo_.Agregar(nuevas);
            for (Entrada& entrada : entradas_)
                entrada.enDisco = true;
            conEntradas_ = true;
            rehusa_.clear();
        } catch (const ErrorArchivo& error) {
            // A record cut short may lie at its end: the next time it is written anew.
            alDia_ = false;
            rehusa_ = error.detalle();
        }
    }
    return DiscoRehusa().isEmpty();
}

QString ColaDiario::DiscoRehusa() const
{
    const bool guardadas = alDia_ && std::all_of(entradas_.cbegin(), entradas_.cend(),
                                                 [](const Entrada& entrada) { return entrada.enDisco; });
    if (guardadas || (entradas_.isEmpty() && apartadas_.isEmpty()))
        return {};
    return rehusa_;
}

void ColaDiario::Agregar(const AsientoDiario& asiento)
{
    Abrir();
    entradas_.append(Entrada{{siguiente_++, diarios_.value(asiento.area), asiento}, false, false, false});
}

bool ColaDiario::Anotar(const AsientoDiario& asiento, Reloj::time_point hasta)
{
    Agregar(asiento);
    return Vaciar(hasta);
}

void ColaDiario::Guardar(const AsientoDiario& asiento)
{
    Agregar(asiento);
    Conservar();
}

void ColaDiario::Conciliar()
{
    const std::optional<qint64> leido = contador_.Leer();
    // The number row is gone though the database held it: the settings table
    // was made anew, and whether the inputs from before the end went in can
    // no longer be told.
    const bool sinNumero = !leido && numerada_;
    const qint64 hecho = leido.value_or(0);
    QList<Entrada> quedan;
    QList<EntradaGuardada> aparte;
    for (const Entrada& entrada : std::as_const(entradas_)) {
        EntradaGuardada guardada = entrada.guardada;
        if (!entrada.anterior) {
            quedan.append(entrada);
        } else if (guardada.toma) {
            // A continued bout's figures, as an earlier version queued them: in,
            // or their continuation never started (its start waited for them);
            // either way not written again.
            continue;
        } else if (sinNumero) {
            guardada.incierta = true;
            aparte.append(guardada);
        } else if (guardada.numero <= hecho) {
            continue; // it went in before the end
        } else if (guardada.diarioDe.registro > 0) {
            aparte.append(guardada); // until its bout takes its journal in this run
        } else {
            quedan.append(entrada);
        }
    }
    // Numbers follow the last one stored; numbered anew only when the clock
    // went back.
    bool renumerar = false;
    qint64 anterior = hecho;
    for (const Entrada& entrada : std::as_const(quedan)) {
        renumerar = renumerar || entrada.guardada.numero <= anterior;
        anterior = entrada.guardada.numero;
    }
    qint64 numero = hecho;
    for (Entrada& entrada : quedan) {
        entrada.anterior = false;
        if (renumerar)
            entrada.guardada.numero = ++numero;
    }
    siguiente_ = std::max(siguiente_, (quedan.isEmpty() ? hecho : quedan.last().guardada.numero) + 1);
    entradas_ = quedan;
    apartadas_ += aparte;
    conciliada_ = true;
    // From now on the file says that the database holds the queue's number.
    const bool numerar = !numerada_;
    numerada_ = true;
    if (renumerar || !aparte.isEmpty() || numerar)
        Reescribir();
}

void ColaDiario::Reclamar()
{
    // Per area, whether the database gives its journal to the bout this run gave it to.
    QHash<qint16, bool> tomados;
    const auto tomado = [&](qint16 area) {
        if (!tomados.contains(area)) {
            const qint32 registro = diarios_.value(area).registro;
            tomados.insert(area, registro > 0 && ActaMarcador(base_).DiarioDe(area) == registro);
        }
        return tomados.value(area);
    };
    QList<Entrada> vuelven;
    QList<EntradaGuardada> siguen;
    for (const EntradaGuardada& apartada : std::as_const(apartadas_)) {
        const qint16 area = apartada.asiento.area;
        if (!apartada.incierta && apartada.diarioDe.Mismo(diarios_.value(area)) && tomado(area))
            vuelven.append(Entrada{apartada, false, false, false});
        else
            siguen.append(apartada);
    }
    if (vuelven.isEmpty())
        return;
    // They go to the queue only once the file says so: kept both ways, a
    // later run would write them again.
    const QList<Entrada> antes = entradas_;
    const QList<EntradaGuardada> apartadasAntes = apartadas_;
    const qint64 siguienteAntes = siguiente_;
    for (Entrada& entrada : vuelven)
        entrada.guardada.numero = siguiente_++;
    entradas_ += vuelven;
    apartadas_ = siguen;
    if (!Reescribir()) {
        entradas_ = antes;
        apartadas_ = apartadasAntes;
        siguiente_ = siguienteAntes;
    }
}

void ColaDiario::QuitarPrimera()
{
    entradas_.removeFirst();
    // Nothing waits: the file keeps only what is set aside.
    if (entradas_.isEmpty() && conEntradas_)
        Reescribir();
}

bool ColaDiario::Vaciar(Reloj::time_point hasta)
{
    Abrir();
    if (entradas_.isEmpty() && apartadas_.isEmpty())
        return true;
    // Whether a step was taken in this call: the next one only while the slice lasts.
    bool paso = false;
    try {
        if (!conciliada_) {
            Conciliar();
            paso = true;
        }
        if (reclamar_ && !apartadas_.isEmpty()) {
            Reclamar();
            paso = true;
        }
        reclamar_ = false;
        while (!entradas_.isEmpty()) {
            if (paso && Reloj::now() >= hasta) {
                // Left for the next call, kept on the disk meanwhile.
                Conservar();
                return false;
            }
            paso = true;
            Entrada& primera = entradas_.first();
            if (primera.cortada) {
                const std::optional<qint64> hecho = contador_.Leer();
                if (!hecho) {
                    // The number row went with the settings table made anew:
                    // whether the input went in is not known.
                    ApartarIncierta();
                    continue;
                }
                if (*hecho >= primera.guardada.numero) {
                    QuitarPrimera();
                    continue;
                }
                // Not in: its write is the next step.
                primera.cortada = false;
                continue;
            }
            const EntradaGuardada guardada = primera.guardada;
            const qint16 area = guardada.asiento.area;
            bool confirmando = false; // all but the commit went through
            try {
                diario_.Asentar(guardada.asiento, [this, &guardada, &confirmando] {
                    contador_.Escribir(guardada.numero);
                    confirmando = true;
                });
            } catch (const ErrorBase& error) {
                // A connection lost at the commit leaves the write's outcome
                // unknown. One lost before it wrote nothing (the server undoes
                // a transaction whose session ends uncommitted, whatever of it
                // reaches it late), and neither did any other refusal.
                primera.cortada = error.clase() == ClaseFallo::General && confirmando;
                throw;
            }
            QuitarPrimera();
            if (guardada.asiento.Borra() && alBorrar_)
                alBorrar_(area);
        }
    } catch (...) {
        Conservar();
        throw;
    }
    return true;
}

void ColaDiario::ApartarDiario(qint16 area)
{
    Abrir();
    const DuenoDiario dueno = diarios_.value(area);
    const auto delDiario = [&](const Entrada& entrada) {
        return !entrada.anterior && entrada.guardada.asiento.area == area && entrada.guardada.diarioDe.Mismo(dueno);
    };
    if (!std::any_of(entradas_.cbegin(), entradas_.cend(), delDiario))
        return;
    // Whether an input whose commit was cut went in decides whether it waits.
    if (entradas_.first().cortada && delDiario(entradas_.first())) {
        const std::optional<qint64> hecho = contador_.Leer();
        if (!hecho)
            ApartarIncierta();
        else if (*hecho >= entradas_.first().guardada.numero)
            QuitarPrimera();
        else
            entradas_.first().cortada = false;
    }
    QList<Entrada> quedan;
    for (const Entrada& entrada : std::as_const(entradas_)) {
        if (!delDiario(entrada)) {
            quedan.append(entrada);
            continue;
        }
        EntradaGuardada guardada = entrada.guardada;
        guardada.numero = 0;
        apartadas_.append(guardada);
    }
    entradas_ = quedan;
    reclamar_ = true;
    Reescribir();
}

void ColaDiario::ApartarIncierta()
{
    EntradaGuardada guardada = entradas_.takeFirst().guardada;
    guardada.incierta = true;
    apartadas_.append(guardada);
    Reescribir();
}

void ColaDiario::OlvidarAjustes(qint16 area, const QString& prefijo)
{
    bool enDisco = false;
    for (auto entrada = entradas_.begin(); entrada != entradas_.end();) {
        AsientoDiario& asiento = entrada->guardada.asiento;
        // Those from before the end are their own bout's, set aside for it.
        const auto olvidados =
            entrada->anterior || asiento.area != area
                ? 0
                : asiento.ajustes.removeIf([&](const AjusteArea& ajuste) { return ajuste.clave.startsWith(prefijo); });
        if (olvidados == 0) {
            ++entrada;
            continue;
        }
        enDisco = enDisco || entrada->enDisco;
        // An input left with nothing to do goes.
        if (asiento.ajustes.isEmpty() && asiento.filas.isEmpty() && !asiento.Borra())
            entrada = entradas_.erase(entrada);
        else
            ++entrada;
    }
    if (enDisco)
        Reescribir();
}

std::optional<QString> ColaDiario::AjusteEnEspera(qint16 area, const QString& clave) const
{
    // Those from before the end belong to a bout not known yet.
    for (auto entrada = entradas_.crbegin(); entrada != entradas_.crend(); ++entrada) {
        const AsientoDiario& asiento = entrada->guardada.asiento;
        if (entrada->anterior || asiento.area != area)
            continue;
        for (auto ajuste = asiento.ajustes.crbegin(); ajuste != asiento.ajustes.crend(); ++ajuste)
            if (ajuste->clave == clave)
                return ajuste->valor;
    }
    return std::nullopt;
}

} // namespace zeplar
