#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace glitzway::social {

/// A message between the players of a match. Its bytes do not tell its kind, so the reader must know that.
class BaseDto {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Reader = std::span<const std::uint8_t>;

    virtual ~BaseDto() = default;

    Bytes Serialize() const;
    /// Throws `std::out_of_range`, and changes nothing, when there are too few bytes.
    void Desserialize(Reader data) { DoDesserialize(data); }

protected:
    virtual void DoSerialize(Bytes& /*writer*/) const {}
    virtual void DoDesserialize(Reader& /*reader*/) {}

    /// Four bytes, the lowest first.
    static void Write(Bytes& writer, std::int32_t value);
    static std::int32_t Read(Reader& reader);
};

class PingDto : public BaseDto {};

class ReadyDto : public BaseDto {
public:
    std::int32_t level = 0;

protected:
    void DoSerialize(Bytes& writer) const override { Write(writer, level); }
    void DoDesserialize(Reader& reader) override { level = Read(reader); }
};

class GameOverDto : public BaseDto {
public:
    std::int32_t score = 0;

protected:
    void DoSerialize(Bytes& writer) const override { Write(writer, score); }
    void DoDesserialize(Reader& reader) override { score = Read(reader); }
};

class SyncRealtimeDto : public BaseDto {
public:
    std::int32_t randomSeed = 0;

protected:
    void DoSerialize(Bytes& writer) const override { Write(writer, randomSeed); }
    void DoDesserialize(Reader& reader) override { randomSeed = Read(reader); }
};

}  // namespace glitzway::social
