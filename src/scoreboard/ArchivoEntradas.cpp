/*
 * Reads and writes the queue file as a run of framed records: each frame is a quint32 length and a
 * quint32 checksum of the body, and each body is a QDataStream with a one-byte type first. The
 * first record is the heading (version, identity, database, numbered flag); the ones after it are
 * inputs ('E', with their number) or set-aside inputs ('A', without one). Leer stops at the first
 * record whose frame, checksum, type or fields fail, and reports whether the whole file was used.
 * Agregar appends and syncs; Reescribir writes a ".nuevo" file, syncs it, renames it into place
 * and syncs the folder; Apartar renames the file aside.
 */
#include "scoreboard/ArchivoEntradas.h"

#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"

#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zeplar {

namespace {

// The heading must carry exactly this version for any record after it to be read.
constexpr quint8 kVersion = 1;
constexpr char kCabecera = 'C';
constexpr char kEntrada = 'E';
constexpr char kApartada = 'A';
constexpr qsizetype kMarco = 8; // length and checksum before each record

quint32 Crc32(const QByteArray& datos)
{
    // The register starts all ones and takes one byte at a time. (0 - (crc & 1)) is all ones only
    // when the low bit is set, so the polynomial is XORed in only then. The result is inverted at
    // the end.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : datos) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void EscribirAsiento(QDataStream& s, const AsientoDiario& a)
{
    // The flag an earlier version set to empty the area first (a continued
    // bout's figures, never written after the end) is kept in its place.
    s << a.area << false << a.claves << qint32(a.borrados.size());
    // The counts come before their lists, so a reader knows how many items follow.
    for (const BorradoJuez& b : a.borrados)
        s << b.juez << b.color << b.round;
    s << qint32(a.filas.size());
    for (const FilaFallo& f : a.filas)
        s << f.operacion << f.juez << f.area << f.round << f.color << f.puntos;
}

bool LeerAsiento(QDataStream& s, AsientoDiario& a)
{
    qint32 cuantos = 0;
    // Read only to keep the later fields in place; its value is dropped.
    bool vaciaba = false;
    s >> a.area >> vaciaba >> a.claves >> cuantos;
    // A negative count reads nothing. A count past the data stops at the first stream error rather
    // than looping on.
    for (qint32 k = 0; k < cuantos && s.status() == QDataStream::Ok; ++k) {
        BorradoJuez b;
        s >> b.juez >> b.color >> b.round;
        a.borrados.append(b);
    }
    s >> cuantos;
    for (qint32 k = 0; k < cuantos && s.status() == QDataStream::Ok; ++k) {
        FilaFallo f;
        s >> f.operacion >> f.juez >> f.area >> f.round >> f.color >> f.puntos;
        a.filas.append(f);
    }
    return s.status() == QDataStream::Ok;
}

QByteArray RegistroArchivo(char tipo, const std::function<void(QDataStream&)>& cuerpo)
{
    QByteArray datos;
    {
        // The stream is scoped so it is finished before datos is measured and checksummed.
        QDataStream s(&datos, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        s << qint8(tipo);
        cuerpo(s);
    }
    QByteArray marco;
    QDataStream m(&marco, QIODevice::WriteOnly);
    // The length counts the whole body, type byte included, and the checksum covers the same
    // bytes.
    m << quint32(datos.size()) << Crc32(datos);
    return marco + datos;
}

QByteArray RegistroArchivo(const EntradaGuardada& entrada, bool apartada)
{
    return RegistroArchivo(apartada ? kApartada : kEntrada, [&](QDataStream& s) {
        // A set-aside record carries no number, so reading leaves it at 0.
        if (!apartada)
            s << entrada.numero;
        const DuenoDiario& d = entrada.diarioDe;
        s << d.registro;
        EscribirAsiento(s, entrada.asiento);
        s << d.control << d.tipo << d.tabla << entrada.toma << entrada.incierta;
        // The settings were added to the records last: they follow all the rest.
        s << qint32(entrada.asiento.ajustes.size());
        for (const AjusteArea& ajuste : entrada.asiento.ajustes)
            s << ajuste.clave << ajuste.valor;
    });
}

// What follows the input's older fields; a record of an earlier version ends
// before them, or before its settings.
bool LeerAgregados(QDataStream& s, EntradaGuardada& e)
{
    // A record ending here is from an earlier version; its later fields keep their defaults.
    if (s.atEnd())
        return true;
    s >> e.diarioDe.control >> e.diarioDe.tipo >> e.diarioDe.tabla >> e.toma >> e.incierta;
    // A record holding these fields but no settings ends here too.
    if (s.status() != QDataStream::Ok || s.atEnd())
        return s.status() == QDataStream::Ok;
    qint32 cuantos = 0;
    s >> cuantos;
    for (qint32 k = 0; k < cuantos && s.status() == QDataStream::Ok; ++k) {
        AjusteArea ajuste;
        s >> ajuste.clave >> ajuste.valor;
        e.asiento.ajustes.append(ajuste);
    }
    return s.status() == QDataStream::Ok;
}

[[noreturn]] void FallarArchivo(const QString& ruta)
{
    // errno is read at the throw, so callers that close first save and restore it.
    throw ErrorArchivo(ruta, qt_error_string(errno));
}

// All of datos into the open file, then to the disk.
void VolcarArchivo(int archivo, const QByteArray& datos, const QString& ruta)
{
    const char* resto = datos.constData();
    qsizetype faltan = datos.size();
    while (faltan > 0) {
        // A partial write advances resto and the loop writes the rest.
        const ssize_t escritos = ::write(archivo, resto, size_t(faltan));
        // A write interrupted by a signal is retried.
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0) {
            // A write of zero bytes sets no errno, so it is reported as ENOSPC.
            const int error = escritos < 0 ? errno : ENOSPC;
            ::close(archivo);
            errno = error;
            FallarArchivo(ruta);
        }
        resto += escritos;
        faltan -= escritos;
    }
    // The sync comes before close, so the data is on the disk when the call returns.
    if (::fsync(archivo) != 0) {
        const int error = errno;
        ::close(archivo);
        errno = error;
        FallarArchivo(ruta);
    }
    if (::close(archivo) != 0)
        FallarArchivo(ruta);
}

} // namespace

QString RutaEntradas(const QString& tablero, qint16 estacion)
{
    // Lucha at station 1 gives "EntradasLucha.001"; width 3 is a minimum, so 1234 gives
    // "EntradasLucha.1234".
    return RutaPrograma(QStringLiteral("Entradas") + tablero + QLatin1Char('.') +
                        QStringLiteral("%1").arg(estacion, 3, 10, QLatin1Char('0')));
}

ArchivoEntradas::Lectura ArchivoEntradas::Leer() const
{
    Lectura lectura;
    // Nothing, or no regular file (a device, a folder): no inputs to take up.
    if (!QFileInfo(ruta_).isFile())
        return lectura;
    QFile archivo(ruta_);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorArchivo(ruta_, archivo.errorString());
    if (archivo.size() > kBytesMaximos)
        throw ErrorArchivo(ruta_, LimiteArchivo::Bytes, kBytesMaximos);
    // One byte past the limit is read, so a file that grew after the size check is still caught.
    const QByteArray bytes = archivo.read(kBytesMaximos + 1);
    if (bytes.size() > kBytesMaximos)
        throw ErrorArchivo(ruta_, LimiteArchivo::Bytes, kBytesMaximos);

    qsizetype donde = 0;
    // A tail shorter than a frame ends the loop and leaves donde short of the size.
    while (donde + kMarco <= bytes.size()) {
        QDataStream m(bytes.mid(donde, kMarco));
        quint32 largo = 0, crc = 0;
        m >> largo >> crc;
        // A length over kBytesRegistro, or one past the end of the bytes, marks a record cut
        // short.
        if (largo > quint32(kBytesRegistro) || donde + kMarco + qsizetype(largo) > bytes.size())
            break;
        const QByteArray datos = bytes.mid(donde + kMarco, largo);
        if (Crc32(datos) != crc)
            break;
        QDataStream s(datos);
        s.setVersion(QDataStream::Qt_6_0);
        qint8 tipo = 0;
        s >> tipo;
        // The first record read must be the heading; without it, no inputs are taken.
        if (!lectura.contenido) {
            quint8 version = 0;
            ContenidoEntradas contenido;
            s >> version >> contenido.identidad >> contenido.base;
            // numerada is absent from older headings and stays false.
            if (!s.atEnd())
                s >> contenido.numerada;
            if (tipo != kCabecera || version != kVersion || s.status() != QDataStream::Ok)
                break;
            lectura.contenido = contenido;
        } else {
            EntradaGuardada entrada;
            if (tipo == kEntrada)
                s >> entrada.numero;
            s >> entrada.diarioDe.registro;
            // An unknown type, or fields that fail, stop the reading; the records before it are
            // kept.
            if ((tipo != kEntrada && tipo != kApartada) || !LeerAsiento(s, entrada.asiento) ||
                !LeerAgregados(s, entrada))
                break;
            (tipo == kEntrada ? lectura.contenido->entradas : lectura.contenido->apartadas).append(entrada);
        }
        donde += kMarco + largo;
    }
    // An empty file gives true, since donde 0 equals size 0. A 3-byte tail after the last record
    // leaves donde 3 short and gives false.
    lectura.entera = donde == bytes.size();
    return lectura;
}

void ArchivoEntradas::Agregar(const QList<EntradaGuardada>& entradas) const
{
    QByteArray datos;
    for (const EntradaGuardada& entrada : entradas)
        datos += RegistroArchivo(entrada, false);
    // There is no O_CREAT, so the file must already exist and a missing one throws. O_APPEND puts
    // every write at the end.
    const int archivo = ::open(QFile::encodeName(ruta_).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (archivo < 0)
        FallarArchivo(ruta_);
    // All records go out in one buffer, with one sync for the lot.
    VolcarArchivo(archivo, datos, ruta_);
}

void ArchivoEntradas::Reescribir(const ContenidoEntradas& contenido) const
{
    QByteArray datos = RegistroArchivo(kCabecera, [&](QDataStream& s) {
        // The heading comes first, then the set-aside inputs, then the waiting ones in queue
        // order.
        s << kVersion << contenido.identidad << contenido.base << contenido.numerada;
    });
    for (const EntradaGuardada& entrada : contenido.apartadas)
        datos += RegistroArchivo(entrada, true);
    for (const EntradaGuardada& entrada : contenido.entradas)
        datos += RegistroArchivo(entrada, false);
    const QString nueva = ruta_ + QStringLiteral(".nuevo");
    const QByteArray nombre = QFile::encodeName(nueva);
    // O_TRUNC drops whatever an earlier ".nuevo" left behind; mode 0600 gives access to the owner
    // only.
    const int archivo = ::open(nombre.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (archivo < 0)
        FallarArchivo(nueva);
    VolcarArchivo(archivo, datos, nueva);
    // The rename replaces the old file in one step, so a reader finds either the old file or the
    // whole new one.
    if (::rename(nombre.constData(), QFile::encodeName(ruta_).constData()) != 0)
        FallarArchivo(ruta_);
    // The new name is on the disk only once its folder is.
    const int carpeta =
        ::open(QFile::encodeName(QFileInfo(ruta_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta < 0)
        FallarArchivo(ruta_);
    const bool sincronizada = ::fsync(carpeta) == 0;
    // errno is saved before close, which may change it.
    const int error = errno;
    ::close(carpeta);
    errno = error;
    if (!sincronizada)
        FallarArchivo(ruta_);
}

QString ArchivoEntradas::Apartar() const
{
    const QString aparte =
        ruta_ + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // QFile::rename fails rather than overwrite an existing file of that name.
    if (!QFile::rename(ruta_, aparte))
        throw ErrorArchivo(ruta_, QStringLiteral("cannot be put aside as %1").arg(aparte));
    return aparte;
}

} // namespace zeplar
