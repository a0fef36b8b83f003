#pragma once
// A linked GLSL program and its uniform locations, looked up once by name.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class GlShader {
  public:
    GlShader() = default;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    // Compiles and links; on failure logs the compiler's message under `name` and returns false.
    // After begin() with the same sources it only waits for that work and checks it.
    bool build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    // Hands the compile and link to the driver without waiting for it, so several programs can
    // build at once on drivers that compile in parallel (software GL spends most of its start
    // here). build() collects the result.
    void begin(const char* vertexSource, const char* fragmentSource);
    // Lets the driver use as many compiler threads as it likes (where it can).
    static void allowParallelCompile();
    void use() const;
    int uniform(const char* name);
    unsigned int id() const { return program_; }

    void set(const char* name, int v);
    void set(const char* name, float v);
    void set(const char* name, float x, float y);
    void set(const char* name, float x, float y, float z);
    void set(const char* name, float x, float y, float z, float w);
    void setMat4(const char* name, const float* m);
    void setMat3(const char* name, const float* m);

  private:
    // Looked up by string_view so setting a uniform by name never allocates.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    unsigned int program_ = 0;
    unsigned int pendingProgram_ = 0, pendingVs_ = 0, pendingFs_ = 0;
    const char* pendingSources_[2] = {nullptr, nullptr};
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

} // namespace platform
