#include "brackets/CompuestoXls.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <algorithm>
#include <optional>

namespace zeplar {

namespace {

constexpr quint32 kFinCadena = 0xFFFFFFFE;
constexpr quint32 kSinSector = 0xFFFFFFFF;
constexpr qsizetype kEntradasDifatCabecera = 109;
constexpr qsizetype kLargoEntrada = 128;
constexpr quint16 kDimensiones = 0x0200;
// The longest record the format has (its data, after type and length).
constexpr quint16 kLargoRegistro = 8224;

// The compound file: its sectors, its allocation tables and its streams, each
// followed with every step checked against the file's own size. A step that
// needs bytes past the file's end notes how many the file would need.
class Compuesto {
public:
    explicit Compuesto(const QByteArray& bytes) : bytes_(bytes) {}

    bool Abrir()
    {
        static const QByteArray kFirma = QByteArray::fromHex("D0CF11E0A1B11AE1");
        if (!bytes_.startsWith(kFirma))
            return false;
        if (bytes_.size() < 512)
            return Necesitar(512);
        const quint16 desplazamiento = U16(0x1E);
        if (desplazamiento != 9 && desplazamiento != 12)
            return false;
        sector_ = qsizetype(1) << desplazamiento;
        // The small sectors are always of 64 bytes; the shift is checked before
        // it is used (a shift past the integer's width means nothing).
        if (U16(0x20) != 6)
            return false;
        miniSector_ = 64;
        sectores_ = (bytes_.size() - sector_ + sector_ - 1) / sector_;
        corteMini_ = U32(0x38);
        return LeerFat() && LeerDirectorio();
    }

    // The stream of the directory entry whose name is one of those given (any
    // letter case), as its bytes; nothing when there is none, and false in
    // `seguible` when its chain cannot be followed.
    std::optional<QByteArray> Flujo(std::initializer_list<const char*> nombres, bool& seguible)
    {
        seguible = true;
        for (qsizetype entrada = 0; entrada + kLargoEntrada <= directorio_.size(); entrada += kLargoEntrada) {
            if (quint8(directorio_.at(entrada + 66)) != 2) // a stream
                continue;
            const QString nombre = NombreEntrada(entrada);
            for (const char* buscado : nombres) {
                if (nombre.compare(QLatin1String(buscado), Qt::CaseInsensitive) != 0)
                    continue;
                const quint32 inicio = U32(directorio_, entrada + 116);
                const qint64 largo = U32(directorio_, entrada + 120);
                std::optional<QByteArray> flujo =
                    largo < corteMini_ ? LeerMini(inicio, largo) : LeerCadena(fat_, inicio, largo);
                seguible = flujo.has_value();
                return flujo;
            }
        }
        return std::nullopt;
    }

    // The file's size a step needed, when it needed more than the file has; 0 otherwise.
    qint64 BytesNecesarios() const { return necesarios_ > bytes_.size() ? necesarios_ : 0; }

private:
    quint16 U16(qsizetype lugar) const { return U16(bytes_, lugar); }
    quint32 U32(qsizetype lugar) const { return U32(bytes_, lugar); }
    static quint16 U16(const QByteArray& datos, qsizetype lugar)
    {
        return qFromLittleEndian<quint16>(datos.constData() + lugar);
    }
    static quint32 U32(const QByteArray& datos, qsizetype lugar)
    {
        return qFromLittleEndian<quint32>(datos.constData() + lugar);
    }

    // Notes that a step needs the file to hold this many bytes; false, for the
    // step to stop.
    bool Necesitar(qint64 bytes)
    {
        necesarios_ = std::max(necesarios_, bytes);
        return false;
    }

    qsizetype InicioSector(quint32 sector) const { return (qsizetype(sector) + 1) * sector_; }
    // A sector read whole, as a table's sectors are: it must lie inside the
    // file, which may end part way through its last sector.
    bool SectorEntero(quint32 sector)
    {
        const qint64 fin = qint64(InicioSector(sector)) + sector_;
        return fin <= bytes_.size() || Necesitar(fin);
    }

    // The sectors of the allocation table: those the header names, then those
    // of the chain of further table sectors.
    bool LeerFat()
    {
        QList<quint32> sectoresFat;
        for (qsizetype i = 0; i < kEntradasDifatCabecera; ++i) {
            const quint32 sector = U32(0x4C + 4 * i);
            if (sector == kSinSector || sector == kFinCadena)
                break;
            sectoresFat.append(sector);
        }
        const qsizetype porSector = sector_ / 4;
        quint32 difat = U32(0x44);
        for (qsizetype vueltas = 0; difat != kFinCadena && difat != kSinSector; ++vueltas) {
            if (!SectorEntero(difat) || vueltas >= sectores_)
                return false;
            const qsizetype inicio = InicioSector(difat);
            for (qsizetype i = 0; i + 1 < porSector; ++i) {
                const quint32 sector = U32(inicio + 4 * i);
                if (sector != kSinSector && sector != kFinCadena)
                    sectoresFat.append(sector);
            }
            difat = U32(inicio + 4 * (porSector - 1));
        }
        if (sectoresFat.size() > sectores_)
            return Necesitar((qint64(sectoresFat.size()) + 1) * sector_);
        fat_.reserve(sectoresFat.size() * porSector);
        for (const quint32 sector : sectoresFat) {
            if (!SectorEntero(sector))
                return false;
            for (qsizetype i = 0; i < porSector; ++i)
                fat_.append(U32(InicioSector(sector) + 4 * i));
        }
        return true;
    }

    // A chain's bytes, cut to its length (-1: every sector of the chain, each
    // whole, as a table's or the directory's).
    std::optional<QByteArray> LeerCadena(const QList<quint32>& tabla, quint32 inicio, qint64 largo)
    {
        QByteArray datos;
        qsizetype vueltas = 0;
        for (quint32 sector = inicio; sector != kFinCadena && (largo < 0 || datos.size() < largo);
             sector = tabla.at(sector)) {
            if (qsizetype(sector) >= tabla.size() || ++vueltas > sectores_)
                return std::nullopt;
            const qsizetype desde = InicioSector(sector);
            // What the chain still needs of this sector must lie inside the file.
            const qint64 falta = largo < 0 ? sector_ : std::min<qint64>(sector_, largo - datos.size());
            if (desde + falta > bytes_.size()) {
                Necesitar(desde + falta);
                return std::nullopt;
            }
            datos.append(bytes_.constData() + desde, std::min(sector_, bytes_.size() - desde));
        }
        if (largo >= 0) {
            if (datos.size() < largo)
                return std::nullopt;
            datos.truncate(largo);
        }
        return datos;
    }

    // A small stream, in sectors of 64 bytes of the root entry's stream.
    std::optional<QByteArray> LeerMini(quint32 inicio, qint64 largo)
    {
        const std::optional<QByteArray> contenedor = LeerCadena(fat_, U32(directorio_, 116), U32(directorio_, 120));
        const std::optional<QByteArray> tabla = LeerCadena(fat_, U32(0x3C), -1);
        if (!contenedor || !tabla)
            return std::nullopt;
        QList<quint32> miniFat;
        for (qsizetype i = 0; i + 4 <= tabla->size(); i += 4)
            miniFat.append(U32(*tabla, i));
        QByteArray datos;
        qsizetype vueltas = 0;
        for (quint32 sector = inicio; sector != kFinCadena && datos.size() < largo; sector = miniFat.at(sector)) {
            const qsizetype desde = qsizetype(sector) * miniSector_;
            if (qsizetype(sector) >= miniFat.size() || desde + miniSector_ > contenedor->size() ||
                ++vueltas > miniFat.size())
                return std::nullopt;
            datos.append(contenedor->constData() + desde, miniSector_);
        }
        if (datos.size() < largo)
            return std::nullopt;
        datos.truncate(largo);
        return datos;
    }

    bool LeerDirectorio()
    {
        const std::optional<QByteArray> directorio = LeerCadena(fat_, U32(0x30), -1);
        if (!directorio || directorio->size() < kLargoEntrada || quint8(directorio->at(66)) != 5) // the root first
            return false;
        directorio_ = *directorio;
        return true;
    }

    // The entry's name: UTF-16 up to its first NUL, whatever its length field says.
    QString NombreEntrada(qsizetype entrada) const
    {
        QString nombre;
        for (qsizetype i = 0; i < 32; ++i) {
            const quint16 letra = U16(directorio_, entrada + 2 * i);
            if (letra == 0)
                break;
            nombre.append(QChar(letra));
        }
        return nombre;
    }

    const QByteArray& bytes_;
    qsizetype sector_ = 512;
    qsizetype miniSector_ = 64;
    qsizetype sectores_ = 0;
    qint64 corteMini_ = 4096;
    QList<quint32> fat_;
    QByteArray directorio_;
    qint64 necesarios_ = 0;
};

// The cells the DIMENSIONS records of the workbook stream declare, summed;
// nothing when a record is longer than the format allows or runs past the
// stream's end (the library would read past its own buffer).
std::optional<qint64> CeldasDeclaradas(const QByteArray& flujo)
{
    qint64 celdas = 0;
    for (qsizetype lugar = 0; lugar + 4 <= flujo.size();) {
        const quint16 tipo = qFromLittleEndian<quint16>(flujo.constData() + lugar);
        const quint16 largo = qFromLittleEndian<quint16>(flujo.constData() + lugar + 2);
        const char* datos = flujo.constData() + lugar + 4;
        if (largo > kLargoRegistro || lugar + 4 + largo > flujo.size())
            return std::nullopt;
        if (tipo == kDimensiones && largo >= 14) // rows and columns as the current format writes them
            celdas += qint64(qFromLittleEndian<quint32>(datos + 4)) * qFromLittleEndian<quint16>(datos + 10);
        else if (tipo == kDimensiones && largo >= 8) // the older formats
            celdas += qint64(qFromLittleEndian<quint16>(datos + 2)) * qFromLittleEndian<quint16>(datos + 6);
        lugar += 4 + largo;
    }
    return celdas;
}

} // namespace

CompuestoXls LeerCompuestoXls(const QByteArray& archivo)
{
    CompuestoXls leido;
    Compuesto compuesto(archivo);
    const auto danado = [&] {
        leido.bytesNecesarios = compuesto.BytesNecesarios();
        leido.dano = leido.bytesNecesarios > 0 ? DanoCompuesto::FueraDelArchivo : DanoCompuesto::Estructura;
        return leido;
    };
    if (!compuesto.Abrir())
        return danado();
    bool seguible = true;
    const std::optional<QByteArray> libro = compuesto.Flujo({"Workbook", "Book"}, seguible);
    if (!seguible)
        return danado();
    leido.conLibro = libro.has_value();
    if (libro) {
        const std::optional<qint64> celdas = CeldasDeclaradas(*libro);
        if (!celdas) {
            leido.dano = DanoCompuesto::Registro;
            return leido;
        }
        leido.celdasDeclaradas = *celdas;
    }
    return leido;
}

} // namespace zeplar
