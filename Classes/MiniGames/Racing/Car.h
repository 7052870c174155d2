#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
}

/// A vehicle of the racing game: the player's car, another car or a roadblock. It grows as it comes nearer, and all but
/// the player's follow their lane until they have gone by. Its position is where it touches the road.
class Car : public engine::Node {
public:
    /// A vehicle that stands still in the first pose of the movement. Null when there is no such armature.
    static Car* create(const std::string& armatureName, const std::string& movementName, int row)
    {
        return engine::create<Car>(armatureName, movementName, row);
    }
    bool init(const std::string& armatureName, const std::string& movementName, int row);

    /// The crest of the road, beyond which a vehicle is out of sight.
    static float getCarMaxY();
    /// Where a vehicle has gone by.
    static float getCarMinY();

    /// Sets it going.
    void start();
    /// Plays the broken movement and then leaves the road; at once if it has none.
    void broken();
    /// Holds its travel, its actions and its animation.
    void pauseCar();
    void resumeCar();
    /// Takes the size that belongs to its place on the road.
    void updateCarScale();

    /// The lane, from 1 on the left to 4.
    int getRowIndex() const { return rowIndex; }
    /// Also leans the vehicle as that lane does.
    void setRowIndex(int row);
    /// In points a frame; below 0 it comes towards the player.
    float getSpeed() const { return speed; }
    void setSpeed(float pointsPerFrame) { speed = pointsPerFrame; }
    /// The player's car neither travels nor leaves by itself.
    bool getIsMyCar() const { return isMyCar; }
    void setIsMyCar(bool mine) { isMyCar = mine; }
    void setBrokenName(const std::string& movement) { brokenName = movement; }
    /// Is told just before the vehicle leaves its parent.
    void setRemoveCallback(std::function<void(Car*)> callback) { removeCallback = std::move(callback); }

protected:
    void update(float seconds) override;

private:
    void updateCarPosition();
    void updateCarLogic();
    void onMovementEvent(const std::string& movement);
    void removeCar();

    engine::Armature* armature = nullptr;
    int rowIndex = 0;
    std::string brokenName;
    engine::Callback<void(Car*)> removeCallback;
    float speed = 0;
    bool isMyCar = false;
};
