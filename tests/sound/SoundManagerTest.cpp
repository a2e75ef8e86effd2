/*
 * Checks sound by what can be heard: the game plays into a device that renders to memory, and the
 * samples are compared as numbers. A test starts a sound from silence, steps frames while
 * rendering each, and judges the last one by its loudness or by its likeness to a reference. A
 * second group of tests reads the clips themselves and checks their content, their streaming from
 * packages and the seams of their loops.
 */
#include "sound/SoundManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <future>
#include <numeric>
#include <set>
#include <span>

#include "engine/audio/VorbisStream.h"
#include "engine/audio/openal/OpenAlOutput.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/Zip.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using Samples = std::vector<float>;

// A thirtieth of a second of sound per channel, rendered once for each game frame.
constexpr int FRAME_SAMPLES = OpenAlOutput::LOOPBACK_RATE / 30;

// The length of a decides, so b must be at least as long. Starting from 0.0 makes the sum a
// double; an int 0 would cut off the fractions at every step.
double Dot(const Samples& a, const Samples& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// Listens to the game through a sound device that renders into memory.
class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { Launch(); }

    // Starts the engine again with a loopback device. The engine owns that device, so output is a
    // bare pointer that ends with this engine; it is taken before the move empties loopback. The
    // manager is fetched anew each time for the same reason.
    void Launch(std::shared_future<void> deviceOpened = {}) {
        Restart([&](Ports& ports) {
            ports.audio.reset();
            auto loopback = OpenAlOutput::OpenLoopback(deviceOpened);
            output = loopback.get();
            ports.audio = std::move(loopback);
        });
        World::Get().LoadScene("CommonTools", World::LoadMode::Additive);
        sound = SoundManager::Instance();
        Step();
    }

    /// The sound of the last of so many frames.
    Samples Listen(int frames) {
        // Rendering at every step keeps the device in time with the game, even though the earlier
        // frames are thrown away. Zero frames give an empty result.
        Samples heard;
        while (frames-- > 0) {
            Step();
            heard = output->Render(FRAME_SAMPLES);
        }
        return heard;
    }

    /// What is heard so many frames after a sound is started in silence.
    Samples Hear(const std::function<void()>& start, int frames = 5) {
        // Two frames after StopAll carry off what still sounds, so the next samples hold the new
        // sound alone.
        sound->StopAll();
        Listen(2);
        start();
        return Listen(frames);
    }

    // The root of the summed squares grows in step with the volume: half the volume gives half the
    // loudness, so tests can compare plain ratios.
    double Loudness(const std::function<void()>& start) {
        const Samples heard = Hear(start);
        return std::sqrt(Dot(heard, heard));
    }

    OpenAlOutput* output = nullptr;
    Ref<SoundManager> sound;
    // These read the manager through the fixture when called, so they still work after Launch has
    // replaced it.
    const std::function<void()> music = [this] { sound->PlayBGM(BGM::Title, 0); };
    const std::function<void()> effect = [this] { sound->PlaySE(SE::SE_BUY); };
    const std::function<void()> jingle = [this] { sound->PlayJingle(Jingle::JINGLE_001); };
};

TEST_F(SoundManagerTest, OneTuneFadesIntoTheNext) {
    // The fade takes one second, or 30 frames: 6 / 30 = 0.2 and 21 / 30 = 0.7, while 40 frames are
    // past its end and stay at 1.
    for (const auto& [frames, progress] : {std::pair{6, 0.2}, {21, 0.7}, {40, 1.0}}) {
        // The references must match the mix sample for sample. In the mix the title has played 10
        // frames before the fade and then as many as the case says, while the shop's tune starts
        // with the fade.
        const Samples title = Hear(music, 10 + frames);
        const Samples shop = Hear([&] { sound->PlayBGM(BGM::Shop, 0); }, frames);
        Hear(music, 10);
        sound->PlayBGM(BGM::Shop, 1);
        Listen(1);
        // Asking again for the tune that is fading in, now without a fade, must neither cut the
        // fade short nor start it over.
        sound->PlayBGM(BGM::Shop, 0);
        const Samples mix = Listen(frames - 1);

        // The two volumes that explain the mix best.
        const double tt = Dot(title, title);
        const double ss = Dot(shop, shop);
        const double ts = Dot(title, shop);
        // Least squares for two unknowns. The term ts removes what the tunes have in common; if it
        // were 0, the title's share would be just Dot(mix, title) / tt. The scale is 0 only for
        // silent or proportional tunes.
        const double scale = tt * ss - ts * ts;
        EXPECT_NEAR((Dot(mix, title) * ss - Dot(mix, shop) * ts) / scale, 1 - progress, 0.05);
        EXPECT_NEAR((Dot(mix, shop) * tt - Dot(mix, title) * ts) / scale, progress, 0.05);
    }
}

TEST_F(SoundManagerTest, TheVolumesAreHeardAfterARestartAndOutlastAMute) {
    const std::function<void()> starts[] = {music, effect, jingle};
    std::vector<double> full;
    for (const auto& start : starts) {
        full.push_back(Loudness(start));
    }
    // The full loudness was measured before this. The relaunch keeps the home folder, so the new
    // engine has to read both volumes from there.
    sound->SetBGM(0.5f);
    sound->SetSE(0.25f);
    Launch();

    sound->Mute(true);
    // Setting a volume while muted must not bring the sound back.
    sound->SetBGM(0.5f);
    for (const auto& start : starts) {
        EXPECT_LT(Loudness(start), 1e-3);
    }
    sound->Mute(false);
    EXPECT_NEAR(Loudness(music) / full[0], 0.5, 0.01);
    EXPECT_NEAR(Loudness(effect) / full[1], 0.25, 0.01);
    // Jingles follow the volume of the effects, not that of the music.
    EXPECT_NEAR(Loudness(jingle) / full[2], 0.25, 0.01);
}

// The player's volumes outlast a game that is killed.
TEST_F(SoundManagerTest, AVolumeIsOnTheDiskTheMomentItIsSet) {
    // No frame runs and nothing shuts down before the file is read. Both values are exact in
    // binary, so their text has no rounding tail.
    sound->SetBGM(0.5f);
    EXPECT_EQ(PreferenceOnDisk("BGM"), "0.5");
    sound->SetSE(0.25f);
    EXPECT_EQ(PreferenceOnDisk("SE"), "0.25");
}

TEST_F(SoundManagerTest, ASixthEffectIsHeardOnlyWhenForced) {
    // Copies of one effect started together add up in step, so the loudness counts them. At 0.1
    // each, six reach 0.6 of one at full volume, which leaves room below clipping.
    const auto burst = [this](int count, bool isForced) {
        return Loudness([&] {
            while (count-- > 0) {
                sound->PlaySE(SE::SE_BUY, 0.1f, isForced);
            }
        });
    };
    EXPECT_NEAR(burst(6, false) / burst(1, false), 5, 0.05);
    EXPECT_NEAR(burst(6, true) / burst(1, true), 6, 0.05);
}

TEST_F(SoundManagerTest, BundleMusicIsSilentUntilItsBundleIsLoaded) {
    AudioClip loaded;
    const auto plugged = std::exchange(QivaAudioResourcesLoader::findBundleClip,
                                       [&](const std::string&) { return loaded; });
    const auto field = [this] { sound->PlayBGM("sound/bgm/bgm_map.ogg", 0, false); };
    EXPECT_LT(Loudness(field), 1e-3);
    // Being heard now shows that the failed search before was not remembered.
    loaded = Resources::Load<AudioClip>("sound/bgm/shop");
    EXPECT_GT(Loudness(field), 0.1);
    // The loader keeps the clip it once found, so the music plays on without the bundle until
    // ClearAll drops it.
    loaded = nullptr;
    EXPECT_GT(Loudness(field), 0.1);
    QivaAudioResourcesLoader::Instance()->ClearAll();
    EXPECT_LT(Loudness(field), 1e-3);
    QivaAudioResourcesLoader::findBundleClip = plugged;
}

TEST_F(SoundManagerTest, FramesGoOnWhileTheDeviceOpensAndItsFirstVoiceIsHeard) {
    std::promise<void> opened;
    Launch(opened.get_future().share());
    // A frame that waited for the device would hang here, since the promise is kept only
    // afterwards.
    Step(60);
    opened.set_value();
    EXPECT_GT(Loudness(music), 0.1);
}

TEST_F(SoundManagerTest, TheMusicBeginsAgainOnANewDevice) {
    const Samples opening = Hear(music, 20);
    output->onConfigurationChanged.Invoke(true);
    // The product is near 1 only if these 20 frames are the opening again, in place and in volume;
    // music that carried on would be at its fortieth frame.
    EXPECT_NEAR(Dot(Listen(20), opening) / Dot(opening, opening), 1, 0.01);
}

using SoundAssetsTest = EngineTest;

TEST_F(SoundAssetsTest, EveryEffectHasAClipOfItsOwn) {
    const auto table =
        FromValue<AudioClipData>(*Resources::Load<DataAsset>("sound/localSeAudioFiles"));
    // Sets count each effect and each content once, so two effects with the same sound make the
    // second set smaller. Sounds are compared by their bytes, not by their paths.
    std::set<SE> effects;
    std::set<std::string> clips;
    ForEachEnumerator<SE>([&](std::string_view name, SE effect) {
        if (effect != SE::MAX) {
            const AudioClip clip = Resources::Load<AudioClip>(table.FindPath(int(effect)));
            ASSERT_TRUE(clip) << name;
            effects.insert(effect);
            clips.insert(clip->ogg);
        }
    });
    EXPECT_EQ(clips.size(), effects.size());
}

/// By name: the packaged clips, and those of the bundles.
std::map<std::string, AudioClip> AllClips() {
    std::map<std::string, AudioClip> clips;
    std::vector packages{Resources::Archive()};
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Application::Info().dataFolder)) {
        if (file.path().extension() == ".ogg") {
            packages.push_back(Package::FromFile(file.path()));
        }
    }
    for (const std::shared_ptr<Package>& package : packages) {
        for (const std::string& name : package->AssetNames()) {
            if (const AudioClip clip = package->Load<AudioClip>(name)) {
                // If two packages have a clip of the same name, the later one replaces the
                // earlier.
                clips[name] = clip;
            }
        }
    }
    return clips;
}

/// All the bytes of a clip, however it keeps them.
std::string BytesOf(const AudioClip& clip) {
    const std::unique_ptr<ByteStream> bytes = clip->Open();
    std::string all(bytes->Size(), '\0');
    // The text is cut to what was really read, so a short read leaves no zeros at its end.
    all.resize(bytes->Read(all.data(), all.size()));
    return all;
}

// A tune of any length costs what its voices decode, not its length: it is read from its package as
// it plays, by each voice on its own, stored or deflated, round its loop and after the package has
// been let go.
TEST_F(SoundAssetsTest, ALongTunePlaysFromItsPackageWithoutBeingHeld) {
    const std::string ogg = BytesOf(Resources::Load<AudioClip>("sound/bgm/title"));
    // A smaller tune would be held in memory whole, and the test would prove nothing about
    // streaming.
    ASSERT_GT(ogg.size(), Package::LARGEST_HELD_SOUND);
    VorbisStream held(std::make_shared<Sound>("held", ogg));
    const int length = int(std::lround(held.Seconds() * held.SampleRate()));
    // Reading a little past the length with looping on takes the expected samples over the seam
    // and into the start again.
    const std::vector<std::int16_t> expected = held.Read(length + FRAME_SAMPLES, true);
    ASSERT_GT(std::ssize(expected), length);

    // Clips are stored, but a package from elsewhere may deflate one.
    for (const std::string entry : {"tune.ogg", "tune.deflated"}) {
        PackageIndex index;
        index.assets.push_back({"tune", PackageIndex::Kind::Sound, entry, "test"});
        std::shared_ptr<Package> package = Package::FromBytes(
            Zip::Create({{PackageIndex::ENTRY, ToValue(index).ToCbor()}, {entry, ogg}}));
        ASSERT_TRUE(package) << entry;
        const AudioClip clip = package->Load<AudioClip>("tune");
        package.reset();
        ASSERT_TRUE(clip) << entry;
        EXPECT_LE(clip->ogg.size(), Package::LARGEST_HELD_SOUND) << entry;

        // Two voices of one clip, as a tune that fades into itself, read in turn.
        VorbisStream voices[] = {VorbisStream(clip), VorbisStream(clip)};
        std::vector<std::int16_t> heard[2];
        for (std::size_t at = 0; at < expected.size(); at += FRAME_SAMPLES) {
            for (int voice = 0; voice < 2; ++voice) {
                const auto piece = voices[voice].Read(FRAME_SAMPLES, true);
                heard[voice].insert(heard[voice].end(), piece.begin(), piece.end());
            }
        }
        for (auto& samples : heard) {
            // A stereo read returns more values than the step of the loop, so the surplus is cut.
            // A voice that fell short keeps its shorter size and fails, instead of being filled up
            // with zeros.
            samples.resize(std::min(samples.size(), expected.size()));
            EXPECT_EQ(samples, expected) << entry;
        }
    }
}

TEST_F(SoundAssetsTest, NothingClipsAndTunesLoopWithoutAGap) {
    // Takes an int because the magnitude of -32768 does not fit in 16 bits. The search returns the
    // sample with its sign, hence the second abs around it.
    const auto magnitude = [](int sample) { return std::abs(sample); };
    int tunes = 0;
    for (const auto& [name, clip] : AllClips()) {
        VorbisStream stream(clip);
        const int length = int(std::lround(stream.Seconds() * stream.SampleRate()));
        const std::vector<std::int16_t> samples = stream.Read(length + FRAME_SAMPLES, true);
        const int peak = std::abs(std::ranges::max(samples, {}, magnitude));
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(2000), testing::Lt(32000))) << name;
        if (name.find("bgm") == name.npos) {
            continue;
        }
        ++tunes;
        // Neither side of the seam is silent, and the step across it is no click.
        const int channels = stream.Channels();
        const auto seam = samples.begin() + length * channels;
        // Five milliseconds on each side: at 44100 Hz in stereo, 220 * 2 = 440 values.
        const int brief = stream.SampleRate() / 200 * channels;
        for (const auto side : {seam - brief, seam}) {
            EXPECT_GT(std::abs(std::ranges::max(std::span(side, brief), {}, magnitude)), 30)
                << name;
        }
        // Stepping back by the channel count compares the same channel across the seam. With a
        // peak of 20000 the step must stay below 1000.
        EXPECT_LT(std::abs(seam[0] - seam[-channels]), peak / 20) << name;
    }
    // Guards the search by name: if it matched nothing, the loop checks would pass unseen. A new
    // tune changes this number.
    EXPECT_EQ(tunes, 4);
}

}  // namespace
}  // namespace Ovlo
